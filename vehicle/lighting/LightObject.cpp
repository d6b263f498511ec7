/*
 * Turns on and off requests into a lamp's look, by one of two paths. A hard lamp swaps between its
 * plain and lit materials, while a soft one wears the lit material and varies only its emission,
 * once TryInitSoftSwitch has readied it. LightIsOn keeps the last accepted state, which either
 * path reads to choose the look.
 */
#include "vehicle/lighting/LightObject.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"

namespace Tovr {

void LightObject::Fields(engine::FieldList& field) {
    GlassDO::Fields(field);
    field("CarLightType", CarLightType);
    field("LightGO", LightGO);
    field("GO", GO);
    field("OnLightMaterial", OnLightMaterial);
    field("IsSoftSwitch", IsSoftSwitch);
    field("OnSwitchSpeed", OnSwitchSpeed);
    field("OffSwitchSpeed", OffSwitchSpeed);
    field("Intensity", Intensity);
    field("EnableOnStart", EnableOnStart);
}

void LightObject::Awake() {
    if (GO) GO->SetActive(false);
    GlassDO::Awake();
}

void LightObject::InitDamageObject() {
    if (IsInited) return;
    GlassDO::InitDamageObject();
    onMaterial_ = OnLightMaterial.Make();
}

// Every lamp is set explicitly once, whatever it was made with.
void LightObject::Start() {
    // Switch ignores a request that matches LightIsOn, so the flag is first set to the opposite to
    // get the first call through.
    LightIsOn = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch || softReady_) return;
    // This has to come first, as it makes the lit material that is put on below.
    InitDamageObject();
    softReady_ = true;
    if (renderer_) renderer_->SetMaterial(onMaterial_);
    // Switch leaves the glow alone until softReady_ is set, so a state chosen earlier is caught up
    // with here.
    SetGlow(LightIsOn ? 1.0f : 0.0f);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // A request to light a broken lamp counts as a request for off.
    value = value && !IsDead();
    if (value == LightIsOn) return;
    LightIsOn = value;
    if (renderer_) {
        if (IsSoftSwitch) {
            // A fade still running would go on writing the glow against the new one.
            if (fade_) StopRoutine(fade_);
            fade_ = {};
            if (softReady_) {
                // A forced switch, or one on a lamp that is not active and enabled, takes the end
                // value without a fade.
                if (forceSwitch || !IsActiveAndEnabled())
                    SetGlow(value ? 1.0f : 0.0f);
                else
                    fade_ = StartRoutine(Fade(value, forceSwitch));
            }
        } else if (!IsDead()) {
            HardSwitch();
        }
    }
    // The light source and the extra object switch at once, even while the glow is still fading.
    if (LightGO) LightGO->GetObject().SetActive(value);
    if (GO) GO->SetActive(value);
}

void LightObject::HardSwitch() {
    if (!renderer_) return;
    renderer_->SetMaterial(LightIsOn ? onMaterial_ : defaultGlass_);
    glow_ = LightIsOn ? 1.0f : 0.0f;
}

// The glow of the lit look, scaled by the fade: the lamp's emission colour
// times its intensity at the full, nothing when dark.
void LightObject::SetGlow(float glow) {
    glow_ = glow;
    if (renderer_)
        renderer_->SetEmissionOverride(glm::vec3(OnLightMaterial.emission.r,
                                                 OnLightMaterial.emission.g,
                                                 OnLightMaterial.emission.b) *
                                       (glow * Intensity));
}

engine::Routine LightObject::Fade(bool on, bool forced) {
    const float start = on ? 0.0f : 1.0f, target = on ? 1.0f : 0.0f;
    const float rate = on ? OnSwitchSpeed : OffSwitchSpeed;
    if (forced) {
        SetGlow(target);
        co_return;
    }
    // The timer runs from 0 to 1 at the rate: at an OffSwitchSpeed of 2 and frames of 0.02 s it
    // gains 0.04 a frame, so going dark takes 25 frames, or half a second.
    for (float timer = 0.0f; timer < 1.0f; timer += rate * engine::Time::deltaTime) {
        SetGlow(start + (target - start) * engine::Clamp01(timer));
        co_await engine::NextFrame{};
    }
    // The loop ends before showing a timer of 1, so the exact end value is set here.
    SetGlow(target);
    fade_ = {};
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    // Stopped before the emission is cleared, or the fade's next frame would light the broken lens
    // again.
    if (fade_) StopRoutine(fade_);
    fade_ = {};
    if (renderer_) renderer_->SetEmissionOverride(glm::vec3(0.0f));
    glow_ = 0.0f;
    if (LightGO) LightGO->GetObject().SetActive(false);
    if (GO) GO->SetActive(false);
}

}  // namespace Tovr
