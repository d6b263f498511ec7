// The gearbox of CarController: the ratio table, torque delivery through the
// current gear, and the automatic that shifts by engine speed and grip and
// picks neutral, first and reverse from the pedals.

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "vehicle/car/CarController.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kOutrunMarginRpm = 400.0f;  // engine rpm the wheels may run ahead by
constexpr float kSlipForUpshift = 0.9f;
constexpr float kSpeedForUpshift = 10.0f;  // in the chosen unit
constexpr float kStoppedSpeed = 1.0f;      // metres per second

bool IsZero(float value) {
    return std::fabs(value) <=
           std::max(1e-6f * std::fabs(value), 8.0f * std::numeric_limits<float>::min());
}

}  // namespace

void CarController::SetUpGearbox() {
    _allGearsRatio.clear();
    _allGearsRatio.push_back(-(Gearbox.ReversGearRatio * Gearbox.MainRatio));
    _allGearsRatio.push_back(0.0f);
    for (float ratio : Gearbox.GearsRatio)
        _allGearsRatio.push_back(ratio * Gearbox.MainRatio);
    _driveWheels.clear();
    for (auto& wheel : Wheels)
        if (wheel && wheel->DriveWheel) _driveWheels.push_back(wheel.Get());
}

float CarController::GearRatio(int gear) const {
    const int index = gear + 1;
    if (index < 0 || index >= int(_allGearsRatio.size())) return 0.0f;
    return _allGearsRatio[size_t(index)];
}

void CarController::SetCurrentGear(int gear) {
    if (gear == _currentGear) return;
    _currentGear = gear;
    OnChangeGearAction.Raise(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || _currentGear >= ForwardGears()) return;
    SetCurrentGear(_currentGear + 1);
    _changeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || _currentGear <= -1) return;
    SetCurrentGear(_currentGear - 1);
    _changeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::GearboxStep(float dt) {
    // 1. Torque to the drive wheels through the current ratio.
    const bool noThrottle = IsZero(CurrentAcceleration);
    if (noThrottle || (!Gearbox.HasRGear && _currentGear < 0)) {
        for (auto* wheel : _driveWheels)
            wheel->SetMotorTorque(0.0f);
    } else {
        const float r = GearRatio(_currentGear);
        const float torque = InChangeGear()
                                 ? 0.0f
                                 : CurrentAcceleration * CurrentMotorTorque() * _maxMotorTorque * r;
        const float matched = r != 0.0f ? EngineRPM / r : 0.0f;
        const float margin = r != 0.0f ? std::fabs(kOutrunMarginRpm / r) : 0.0f;
        for (auto* wheel : _driveWheels) {
            float applied = torque;
            const float rpm = wheel->RPM();
            if (matched != 0.0f && matched * rpm >= 0.0f) {
                const float q = std::fabs(rpm) / (margin + std::fabs(matched));
                if (q >= 1.0f) applied = torque * (1.0f - q);
            }
            wheel->SetMotorTorque(applied);
        }
    }

    // 2. The shift timer; the automatic waits for it.
    if (_changeGearTimer > 0.0f) _changeGearTimer -= dt;
    if (_changeGearTimer > 0.0f || !Gearbox.AutomaticGearBox) return;

    // 3. Grip of the drive wheels.
    bool grounded = false, slipping = false;
    float rpmSum = 0.0f, slipSum = 0.0f;
    for (auto* wheel : _driveWheels) {
        grounded |= wheel->IsGrounded();
        slipping |= wheel->ForwardSlipNormalized > kSlipForUpshift;
        rpmSum += wheel->RPM();
        slipSum += wheel->ForwardSlipNormalized;
    }

    // 4. The slip log of the speed test.
    if (startTimer && _forwardSlipFrames < Gearbox.slipFrames) {
        engine::LogError("{} -- ForwardSlipNormalized",
                         _driveWheels.empty() ? 0.0f : slipSum / float(_driveWheels.size()));
        if (++_forwardSlipFrames >= Gearbox.slipFrames) {
            _forwardSlipFrames = 0;
            startTimer = false;
        }
    }

    // 5 and 6. Up by engine speed when the tyres hold; down when the lower gear has room.
    const int gears = ForwardGears();
    if (grounded && !slipping && EngineRPM > Engine.RPMToNextGear && _currentGear >= 0 &&
        _currentGear < gears && SpeedInHour() > kSpeedForUpshift) {
        NextGear();
    } else if (_currentGear >= 1) {
        const bool mayDrop = _currentGear > 1 || EngineRPM + 10.0f <= Engine.MinRPM;
        const float here = GearRatio(_currentGear);
        if (mayDrop && here != 0.0f &&
            Engine.RPMToNextGear >
                Engine.RPMToPrevGearDiff + EngineRPM / here * GearRatio(_currentGear - 1))
            PrevGear();
    }

    // 7 to 9. Neutral, first and reverse from the pedals.
    bool checkStopped = true;
    if (_currentGear == 0) {
        if (CurrentBrake > 0.0f) {
            SetCurrentGear(-1);
            checkStopped = false;
        } else if (CurrentAcceleration > 0.0f) {
            SetCurrentGear(1);
            checkStopped = false;
        }
    } else if (_currentGear == -1 && rpmSum >= 0.0f) {
        if (IsZero(CurrentAcceleration)) SetCurrentGear(0);
        checkStopped = false;
    }
    if (checkStopped && CurrentSpeed < kStoppedSpeed && IsZero(CurrentAcceleration))
        SetCurrentGear(0);
}

}  // namespace Tovr
