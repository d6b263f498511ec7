#pragma once
// The driving HUD of the player rig: the speed in the chosen unit, the gear
// letter, an RPM needle over the dial, and a colour that warns of high revs.

#include "control/rig/InitializePlayer.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tovr {

class Tachometer;

class CarStateUI : public InitializePlayer {
public:
    static constexpr const char* KM_HOUR_KEY = "ui.hud.kmh";
    static constexpr const char* MILE_HOUR_KEY = "ui.hud.mph";
    static constexpr const char* NEUTRAL_GEAR = "N";
    static constexpr const char* REAR_GEAR = "R";

    enum class RpmState { Low = 0, Medium = 1, High = 2 };

    engine::Handle<Tachometer> _tachometer;
    engine::Handle<engine::ui::Text> CurrentSpeedText, CurrentGearText, MeasurementUnits;
    engine::Handle<engine::ui::Image> ArrowImage;
    engine::Handle<engine::Object> ArrowRotateTransform;
    float ZeroRpmArrowAngle = -45.0f;  // degrees
    float MaxRpmArrowAngle = -315.0f;
    float UpdateSpeedTime = 0.1f;  // seconds between speed figure updates
    engine::Color LowRpmColor = engine::Color::White();
    engine::Color MediumRpmColor{1.0f, 0.8f, 0.3f, 1.0f};
    engine::Color HighRpmColor{1.0f, 0.25f, 0.2f, 1.0f};
    float ChangeColorSpeed = 10.0f;  // per second
    int CurrentGear = 0;
    float UpdateSpeedTimer = 0.0f;
    RpmState CurrentRpmState = RpmState::Low;

    void Fields(engine::FieldList& field) override;

    bool Initialize(VehicleController* vehicle) override;
    void SetStateLocalizedText();

    float ZeroArrowAngle() const { return ZeroRpmArrowAngle; }
    float MaxArrowAngle() const { return MaxRpmArrowAngle; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine FadeTo(engine::Color target);
    engine::RoutineId _fade{};
};

}  // namespace Tovr
