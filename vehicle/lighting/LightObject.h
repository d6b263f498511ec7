#pragma once
// One lamp of a car: a breakable lens that lights up. It switches a light
// source and an extra object with it, and shows as lit either by taking its
// lit look at once or, for a soft switch, by fading its glow in and out. A
// broken lamp stays dark.

#include "engine/core/Routine.h"
#include "engine/scene/render/MaterialDesc.h"
#include "vehicle/damage/GlassDO.h"

namespace engine {
class Light;
}

namespace Tovr {

enum class CarLightType { Main = 0, Brake = 1, TurnLeft = 2, TurnRight = 3, Reverse = 4 };

class LightObject : public GlassDO {
public:
    Tovr::CarLightType CarLightType = Tovr::CarLightType::Main;
    engine::Handle<engine::Light> LightGO;
    engine::Handle<engine::Object> GO;
    engine::MaterialDesc OnLightMaterial;  // its emission colour is the glow's
    bool IsSoftSwitch = true;
    float OnSwitchSpeed = 10.0f, OffSwitchSpeed = 2.0f;  // fades a second
    float Intensity = 2.0f;
    bool EnableOnStart = false;

    void Fields(engine::FieldList& field) override;

    bool LightIsOn = false;

    void TryInitSoftSwitch();
    void Switch(bool value, bool forceSwitch);
    void Switch() { Switch(!LightIsOn, true); }
    void HardSwitch();
    void InitDamageObject() override;
    void DoDeath() override;
    /// The glow now, 0 dark to 1 fully lit.
    float Glow() const { return glow_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Fade(bool on, bool forced);
    void SetGlow(float glow);

    engine::MaterialPtr onMaterial_;
    engine::RoutineId fade_;
    bool softReady_ = false;
    float glow_ = 0.0f;
};

}  // namespace Tovr
