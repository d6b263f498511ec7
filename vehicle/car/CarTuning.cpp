// The tuning a car takes on creation: the shared drift sets, a copy of its own
// steering values for ESP on, and the upgrade levels of the garage's current
// car scaling torque and sideways grip.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"
#include "vehicle/upgrade/UpgradeController.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr const char* kTuningRoot = "Tuning/CarSettings";

// Out-of-range levels take the nearest entry: with four entries, level 7 gives index 3 and level
// -1 gives index 0. Null means the list is empty.
const CarDataNew::Upgrade::UpgradeLevel* LevelOf(const CarDataNew::CarData& car, int level) {
    if (car.UpgradeLevels.empty()) return nullptr;
    const int top = int(car.UpgradeLevels.size()) - 1;
    return &car.UpgradeLevels[size_t(std::clamp(level, 0, top))];
}

}  // namespace

// Run this after SetUpGearbox, since the torque share divides by the number of drive wheels, and
// while Steer still holds the car's own values, since EnableESP overwrites the four fields copied
// here.
void CarController::LoadSettings() {
    const std::string root = kTuningRoot;
    _driftSettings = engine::Resources::Load<Skarvel::MainCarSettings>(root + "/Main/Drift");
    _frontDriftSettings = engine::Resources::Load<Skarvel::WheelColliderSettings>(
        root + "/WheelColliders/FrontDrift");
    _rearDriftSettings =
        engine::Resources::Load<Skarvel::WheelColliderSettings>(root + "/WheelColliders/RearDrift");
    _initialSteering = SteerConfig();
    _initialSteering.MaxSteerAngle = Steer.MaxSteerAngle;
    _initialSteering.HelpDriftIntensity = Steer.HelpDriftIntensity;
    _initialSteering.MaxSpeedForMaxAngularHelp = Steer.MaxSpeedForMaxAngularHelp;
    _initialSteering.TCS = Steer.TCS;
    // ApplySettings multiplies in place, so the flag keeps a repeated load from compounding the
    // upgrades.
    if (!_tuned) {
        _tuned = true;
        if (const auto* car = CarDataNew::CarStorageNew::Instance().CurrentCarData())
            ApplySettings(*car);
    }
    // Repeated here because ApplySettings may not have run or may have returned early.
    _maxMotorTorque =
        _driveWheels.empty() ? 0.0f : Engine.MaxMotorTorque / float(_driveWheels.size());
    BoostAmount = Engine.BoostAmount;
}

// Scales torque and sideways stiffness on top of their present values, so each call compounds. A
// torque of 400 with factors 1.2 and 1.1 becomes 528, or 132 for each of four drive wheels.
void CarController::ApplySettings(const CarDataNew::CarData& carData) {
    const auto levels = Upgrade::UpgradeController::GetLevelsSet(carData.Id);
    const auto* engineLevel = LevelOf(carData, levels.Engine);
    const auto* transmission = LevelOf(carData, levels.Transmission);
    const auto* suspension = LevelOf(carData, levels.Suspension);
    const auto* tires = LevelOf(carData, levels.Tires);
    // The four lookups share one list, so they are null together and testing one covers the rest.
    if (!engineLevel) return;  // a record without levels changes nothing
    Engine.MaxMotorTorque *= engineLevel->Engine * transmission->Transmission;
    const float grip = suspension->Suspension * tires->Tires;
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        wheel->sidewaysStiffness *= grip;
        wheel->SetCurrentStiffness(wheel->forwardStiffness, wheel->sidewaysStiffness);
    }
    _maxMotorTorque =
        _driveWheels.empty() ? 0.0f : Engine.MaxMotorTorque / float(_driveWheels.size());
}

}  // namespace Tovr
