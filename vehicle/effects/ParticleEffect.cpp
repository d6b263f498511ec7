/*
 * Keeps an emitter at its object's pose and hands it to the renderer through a submitter held only
 * while the component is enabled. Awake loads the look, LateUpdate moves and simulates it, and the
 * play and emit calls feed it.
 */
#include "vehicle/effects/ParticleEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/render/RenderSystem.h"
#include "vehicle/effects/ParticlePresets.h"

namespace Tovr {

void ParticleEffect::Awake() {
    // Preset is read only here, so a later change to the name does not alter the look.
    ParticlePreset preset = ParticlePresetNamed(Preset);
    emitter_.settings = preset.settings;
    material_ = preset.material;
    FollowObject();
    if (PlayOnAwake) emitter_.Play();
}

void ParticleEffect::OnEnable() {
    if (auto* render = engine::RenderSystem::Get())
        submitter_ = render->AddSubmitter(
            [this](engine::Renderer& renderer) { renderer.DrawParticles(emitter_, material_); });
}

void ParticleEffect::OnDisable() {
    if (auto* render = engine::RenderSystem::Get(); render && submitter_)
        render->RemoveSubmitter(submitter_);
    submitter_ = 0;
}

void ParticleEffect::FollowObject() {
    emitter_.SetPose(GetTransform().Position(), GetTransform().Rotation());
}

void ParticleEffect::LateUpdate() {
    FollowObject();
    emitter_.Update(engine::Time::deltaTime);
}

void ParticleEffect::Play() {
    // The pose is refreshed first, as the object may have moved since the last LateUpdate;
    // VehicleVFX::Impact relies on this for each contact.
    FollowObject();
    if (emitter_.settings.rate > 0.0f)
        emitter_.Play();
    else
        emitter_.Emit(12);  // a burst effect plays as one burst
}

void ParticleEffect::Stop(bool clear) {
    emitter_.Stop(clear);
}

void ParticleEffect::SetEmitting(bool on) {
    emitter_.SetEmitting(on);
}

void ParticleEffect::Emit(int count) {
    FollowObject();
    emitter_.Emit(count);
}

void ParticleEffect::Emit(const engine::ParticleSpawn& spawn) {
    emitter_.Emit(spawn);
}

}  // namespace Tovr
