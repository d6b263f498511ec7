/*
 * Polls the bound vehicle each frame and pushes its state to the texts, the needle and the colour.
 * The speed figure is refreshed on a timer, the needle each frame, and the gear text and colour
 * just when their value changes. Initialize binds the vehicle, and until then Update does nothing.
 * The unit caption follows a separate path, driven by language changes and closing windows.
 */
#include "control/hud/CarStateUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control/hud/Tachometer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "framework/windows/WindowManager.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kHighBelowCutOff = 300.0f;     // RPM
constexpr float kMediumBelowCutOff = 1500.0f;  // RPM

// The clamp matters to FadeTo, whose progress can pass 1 in its last step and would otherwise
// overshoot the target colour.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void CarStateUI::Fields(engine::FieldList& field) {
    InitializePlayer::Fields(field);
    field("_tachometer", _tachometer);
    field("CurrentSpeedText", CurrentSpeedText);
    field("CurrentGearText", CurrentGearText);
    field("MeasurementUnits", MeasurementUnits);
    field("ArrowImage", ArrowImage);
    field("ArrowRotateTransform", ArrowRotateTransform);
    field("ZeroRpmArrowAngle", ZeroRpmArrowAngle);
    field("MaxRpmArrowAngle", MaxRpmArrowAngle);
    field("UpdateSpeedTime", UpdateSpeedTime);
    field("LowRpmColor", LowRpmColor);
    field("MediumRpmColor", MediumRpmColor);
    field("HighRpmColor", HighRpmColor);
    field("ChangeColorSpeed", ChangeColorSpeed);
}

void CarStateUI::Awake() {
    if (auto* localization = mv_Localization::Instance()) {
        localization->OnLanguageChange.Subscribe(*this,
                                                 [this](const auto&) { SetStateLocalizedText(); });
    }
    // The options window may have changed the units.
    WindowManager::OnSomeWindowHide().Subscribe(*this, [this](auto&) { SetStateLocalizedText(); });
    SetStateLocalizedText();
}

void CarStateUI::SetStateLocalizedText() {
    if (!MeasurementUnits) return;
    // Zero stands for kilometres per hour, any other value for miles.
    const bool miles = SettingsController::Units().Value() != 0;
    MeasurementUnits->SetText(
        mv_Localization::GetLocalizedText(miles ? MILE_HOUR_KEY : KM_HOUR_KEY));
}

bool CarStateUI::Initialize(VehicleController* vehicle) {
    BaseInitialize(vehicle);
    // Comes after BaseInitialize, which receives the vehicle, so that Car() answers for the new
    // one.
    if (_tachometer) _tachometer->Init(*this, Car());
    return IsInitialized();
}

void CarStateUI::Update() {
    if (!IsInitialized() || !Vehicle()) return;
    // The timer starts at zero, so the first update writes the speed at once. After that the
    // figure holds for about UpdateSpeedTime, which keeps the digits readable.
    if (UpdateSpeedTimer <= 0.0f) {
        if (CurrentSpeedText) {
            // Rounds to the nearest whole number; in the default rounding mode a half goes to the
            // even side, so 72.5 shows as 72.
            CurrentSpeedText->SetText(
                std::to_string(int(std::nearbyint(Vehicle()->SpeedInHour()))));
        }
        UpdateSpeedTimer = UpdateSpeedTime;
    } else {
        UpdateSpeedTimer -= engine::Time::deltaTime;
    }
    CarController* car = Car();
    // A vehicle that is not a car still gets its speed shown, but no gear, needle or colour
    // updates.
    if (!car) return;

    // During a gear change the display shows neutral, whatever gear is engaged next.
    const int gear = car->InChangeGear() ? 0 : car->CurrentGear();
    if (gear != CurrentGear) {
        CurrentGear = gear;
        if (CurrentGearText) {
            CurrentGearText->SetText(gear < 0    ? REAR_GEAR
                                     : gear == 0 ? NEUTRAL_GEAR
                                                 : std::to_string(gear));
        }
    }
    // The needle is scaled to the dial's top when there is a tachometer, so that it agrees with
    // the printed numbers, and otherwise to the engine's own maximum.
    const float top = _tachometer ? _tachometer->MaxRPM() : car->Engine.MaxRPM;
    const float share = top > 0.0f ? std::clamp(car->EngineRPM / top, 0.0f, 1.0f) : 0.0f;
    if (ArrowRotateTransform) {
        // With the default angles of -45 and -315, half the scale gives -45 - 270 * 0.5 = -180
        // degrees.
        ArrowRotateTransform->transform.localRotation = engine::QuatFromEuler(
            {0.0f, 0.0f, ZeroRpmArrowAngle + (MaxRpmArrowAngle - ZeroRpmArrowAngle) * share});
    }
    const float cut = car->Engine.CutOffRPM;
    // Zones are measured down from the cut-off. For a cut-off of 7000, High begins above 6700 and
    // Medium above 5500, while exactly 5500 is still Low.
    const RpmState zone = car->EngineRPM > cut - kHighBelowCutOff     ? RpmState::High
                          : car->EngineRPM > cut - kMediumBelowCutOff ? RpmState::Medium
                                                                      : RpmState::Low;
    if (zone != CurrentRpmState) {
        CurrentRpmState = zone;
        // Two fades at once would write different colours to the same elements each frame, so the
        // old one is stopped first.
        if (_fade) StopRoutine(_fade);
        _fade = StartRoutine(FadeTo(zone == RpmState::High     ? HighRpmColor
                                    : zone == RpmState::Medium ? MediumRpmColor
                                                               : LowRpmColor));
    }
}

engine::Routine CarStateUI::FadeTo(engine::Color target) {
    // Starting from the colour now on screen lets an interrupted fade carry on without a jump.
    // With no gear text the start equals the target, so the arrow changes at once.
    const engine::Color start = CurrentGearText ? CurrentGearText->color : target;
    float p = 0.0f;
    while (p < 1.0f) {
        // The speed is fades per second: the default 10 finishes in about 0.1 s.
        p += engine::Time::deltaTime * ChangeColorSpeed;
        const engine::Color now = Mix(start, target, p);
        if (CurrentGearText) CurrentGearText->color = now;
        if (ArrowImage) ArrowImage->color = now;
        co_await engine::NextFrame{};
    }
    if (CurrentGearText) CurrentGearText->color = target;
    if (ArrowImage) ArrowImage->color = target;
    _fade = {};
}

}  // namespace Tovr
