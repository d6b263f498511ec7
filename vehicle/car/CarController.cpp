/*
 * Runs a car's drivetrain once per physics step and handles its race start, resets and trailer
 * hitch. EngineStep turns the driver's pedals into throttle, brake and engine speed, and
 * CurrentMotorTorque turns that state into a torque factor; the gearbox, brake and steering steps
 * follow it. Launch state, the rev limiter and turbo pressure carry over between steps, so the
 * order inside EngineStep matters. Trailer triggers only note what is in reach, and the hitch
 * changes when TryConnectDisconnectTrailer is called.
 */
#include "vehicle/car/CarController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/sound/CarSFX.h"
#include "vehicle/trailer/TrailerController.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kThrottleDeadZone = 0.1f;
constexpr float kTurboThrottle = 0.2f;
constexpr float kLoadRangeRpm = 300.0f;
// In free revs the target is this far above the present speed, scaled by throttle. Full throttle
// keeps climbing, while 0.8 settles at 4000, since (4000 + 1000) * 0.8 is 4000 again.
constexpr float kFreeRevRpm = 1000.0f;

float Fraction(float rate, float dt) {
    return engine::Clamp01(rate * dt);
}

}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::Fields(engine::FieldList& field) {
    VehicleController::Fields(field);
    field("SteerWheel", SteerWheel);
    field("SteerWheelMaxAngle", SteerWheelMaxAngle);
    field("FrontWheels", _frontWheels);
    field("RearWheels", _rearWheels);
    field("Launch", _launchConfig);
    field("Engine", Engine);
    field("EngineDamageableObject", EngineDamageableObject);
    field("CarSFX", _carSFX);
    field("Steer", Steer);
    field("Gearbox", Gearbox);
    field("TrailerConnectorPosition", TrailerConnectorPosition);
    field("TrailerConnectorMask", TrailerConnectorMask);
}

void CarController::Awake() {
    VehicleController::Awake();
    // A control that is already set is kept. Otherwise the first component that implements
    // ICarControl is taken, and with none the car simply gets no pedal input.
    if (!CarControl) {
        for (auto& component : GetObject().Components())
            if (auto* control = dynamic_cast<ICarControl*>(component.get())) {
                CarControl = control;
                break;
            }
    }
    if (!_carSFX) _carSFX = GetObject().GetComponentInChildren<CarSFX>(true);
    SetUpGearbox();
    SetUpSteering();
    if (SteerWheel) _steerWheelStartXAngle = SteerWheel->transform.LocalEulerAngles().x;
    LoadSettings();
    // Comes last so that it uses MinRPM as it stands after LoadSettings.
    EngineRPM = Engine.MinRPM;
}

float CarController::EngineHealth() const {
    // A car with no engine part to damage runs at full health.
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent : 1.0f;
}

void CarController::FixedUpdate() {
    // Comes first, so the rest of the step works from the held position and speed.
    HoldFrozenPosition();
    VehicleController::FixedUpdate();
    const float dt = engine::Time::kFixedDeltaTime;
    EngineStep(dt);
    GearboxStep(dt);
    BrakeStep();
    SteeringStep(dt);
    SteerWheelModel();
}

void CarController::EngineStep(float dt) {
    // 1. The driver's pedals.
    if (!CarControl || BlockControl) {
        CurrentAcceleration = 0.0f;
        CurrentBrake = 0.0f;
    } else if (Gearbox.AutomaticGearBox && _currentGear < 0) {
        // In automatic reverse the pedals swap roles: the brake pedal drives the car backwards and
        // the accelerator slows it.
        CurrentAcceleration = CarControl->BrakeReverse();
        CurrentBrake = CarControl->Acceleration();
    } else {
        // InBoost is still the value from the last step, as the button is read at the end. Above
        // the limit the throttle is cut, but nothing here brakes the car.
        const float limit = InBoost ? Engine.NitroLimit() : Engine.SpeedLimit();
        CurrentAcceleration = SpeedInHour() > limit ? 0.0f : CarControl->Acceleration();
        CurrentBrake = CarControl->BrakeReverse();
    }
    // Bad input is replaced before the clamp, as a NaN may pass through comparisons unchanged.
    CurrentAcceleration =
        engine::Clamp01(std::isfinite(CurrentAcceleration) ? CurrentAcceleration : 0);
    CurrentBrake = engine::Clamp01(std::isfinite(CurrentBrake) ? CurrentBrake : 0);

    // 2. The after-launch boost ends when the driver lifts.
    if (_afterLaunch && (!CarControl || CarControl->Acceleration() < kThrottleDeadZone))
        _afterLaunch = false;

    // 3. Traction control from the drive wheels' mean slip.
    TCSMultiplayer = 1.0f;
    if (Steer.TCS > 0.0f && CurrentAcceleration > kThrottleDeadZone && !_driveWheels.empty()) {
        float slip = 0.0f;
        for (auto* wheel : _driveWheels)
            slip += wheel->ForwardSlipNormalized;
        slip /= float(_driveWheels.size());
        // With a TCS of 1, torque is whole up to a mean slip of 1.0, half at 1.25 and gone at 1.5.
        // A TCS of 2 moves that range down to between 0.5 and 1.0.
        TCSMultiplayer = glm::clamp((slip + Steer.TCS * 0.5f - 2.0f) * -2.0f, 0.0f, 1.0f);
    }

    // 4. A damaged engine pulls less.
    CurrentAcceleration *= EngineHealth();

    // 5. The rev limiter.
    if (_inCutOff) {
        if (_cutOffTimer > 0.0f) {
            _cutOffTimer -= dt;
            // While the limiter holds, the engine ignores the wheels. Once the time is up, the
            // same step goes on to follow them again.
            EngineRPM += (Engine.TargetCutOffRPM - EngineRPM) *
                         Fraction(Engine.RPMEngineToRPMWheelsFast, dt);
        } else {
            _inCutOff = false;
            EngineRPM = Engine.TargetCutOffRPM;
        }
    }

    // 6. The wheels' speed, from the drive wheels still on the car.
    float wheelRpm = 0.0f;
    int counted = 0;
    for (auto* wheel : _driveWheels)
        if (wheel->Enabled()) {
            wheelRpm += wheel->RPM();
            ++counted;
        }
    // With no drive wheel left on the car, MinRPM stands in for the wheel speed and the division
    // by zero is avoided.
    wheelRpm = counted ? wheelRpm / float(counted) : Engine.MinRPM;

    // 7. The engine follows the wheels through the gear, or revs freely.
    EngineLoad = 0.0f;
    if (!_inCutOff) {
        const float ratio = std::fabs(GearRatio(_currentGear));
        // Revs are free in neutral, at a standstill and when rolling against the gear, unless the
        // handbrake is on. Otherwise the wheels set the speed: 400 rpm through a ratio of 13.5
        // asks for 5400.
        float target;
        if (!Gearbox.HasRGear && _currentGear == -1)
            target = 0.0f;
        else if (wheelRpm * float(_currentGear) <= 0.0f && !InHandBrake())
            target = (EngineRPM + kFreeRevRpm) * CurrentAcceleration;
        else if (_afterLaunch)
            target = (_launchWheelAvgRPM + std::fabs(wheelRpm)) * ratio;
        else
            target = std::fabs(wheelRpm) * ratio;
        // A target that is not finite becomes zero and is then raised to MinRPM.
        TargetRPM = glm::clamp(std::isfinite(target) ? target : 0.0f, Engine.MinRPM, Engine.MaxRPM);
        float rate;
        if (std::fabs(CurrentAcceleration) > kThrottleDeadZone && TargetRPM > EngineRPM)
            rate = _isLaunch ? _launchConfig.RPMRateUp() : Engine.RPMEngineToRPMWheelsFast;
        else
            rate = _isLaunch ? _launchConfig.RPMRateDown() : Engine.RPMEngineToRPMWheelsSlow;
        // Taken before EngineRPM moves, so it shows the gap the engine still has to close. A gap
        // of 150 rpm at full throttle is a load of 0.5, and a negative gap gives a negative load.
        EngineLoad = glm::clamp(TargetRPM - EngineRPM, -kLoadRangeRpm, kLoadRangeRpm) /
                     kLoadRangeRpm * CurrentAcceleration;
        EngineRPM += (TargetRPM - EngineRPM) * Fraction(rate, dt);
    }
    if (!std::isfinite(EngineRPM)) EngineRPM = Engine.MinRPM;

    // 8. Hitting the limiter.
    if (EngineRPM >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        _inCutOff = true;
        _cutOffTimer = Engine.CutOffTime;
    }

    // 9. Turbo pressure builds with engine speed under throttle.
    if (Engine.EnableTurbo) {
        // Pressure aims at the share of the cut-off speed and also builds faster as that share
        // grows. At 3400 of 6800 rpm the target is 0.5 and the rate 1.5 per second by default,
        // against 10 when falling.
        const float x = Engine.CutOffRPM > 0 ? engine::Clamp01(EngineRPM / Engine.CutOffRPM) : 0;
        const float target = InChangeGear() || CurrentAcceleration < kTurboThrottle ? 0.0f : x;
        const float rate =
            target > CurrentTurbo ? x * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
        CurrentTurbo += (target - CurrentTurbo) * Fraction(rate, dt);
    }

    // 10. Boost follows the button.
    InBoost = CarControl && CarControl->Boost() && !BlockControl;
}

// The throttle is not part of this factor. At 4000 rpm the default curve gives 1.0, full turbo
// makes it 1.2 and boost then doubles it to 2.4.
float CarController::CurrentMotorTorque() const {
    float torque = Engine.MotorTorqueFromRpmCurve.Evaluate(EngineRPM / 1000.0f);
    torque *= 1.0f + CurrentTurbo * Engine.TurboAdditionalTorque;
    if (InBoost) torque *= 1.0f + Engine.BoostAdditionalPower;
    if (Steer.TCS > 0.0f) torque *= TCSMultiplayer;
    return std::isfinite(torque) ? torque : 0.0f;
}

void CarController::ChangeLaunchState(bool state) {
    // Leaving a launch below the top of the range carries the engine speed over as wheel speed. At
    // 5400 rpm and a first gear ratio of 13.5 that is 400, which EngineStep adds to the real wheel
    // speed so that the revs do not fall as the car sets off. At or above the top nothing new is
    // carried over.
    if (!state && EngineRPM < _launchConfig.RangeMaxRPM()) {
        const float first = std::fabs(GearRatio(1));
        _afterLaunch = first > 0.0f;
        _launchWheelAvgRPM = first > 0.0f ? EngineRPM / first : 0.0f;
    }
    _isLaunch = state;
    Gearbox.AutomaticGearBox = !state;
}

void CarController::SetBlockedControl(bool isBlocked) {
    _frozen = isBlocked;
    if (auto* rb = RB()) _frozenAt = rb->Position();
    // The player's own car is held in place too, but keeps its pedals, so the engine can still be
    // revved at the start.
    BlockControl = isBlocked && !IsMyCar;
}

// Held at a race start: the body may settle and turn, but not travel.
void CarController::HoldFrozenPosition() {
    auto* rb = RB();
    if (!_frozen || !rb) return;
    glm::vec3 position = rb->Position();
    glm::vec3 velocity = rb->Velocity();
    // Height is left alone so that the suspension can settle. Position and speed are both held,
    // since clearing only the position would leave the car its sideways speed.
    position.x = _frozenAt.x;
    position.z = _frozenAt.z;
    velocity.x = velocity.z = 0.0f;
    rb->SetPose(position, rb->Rotation());
    rb->SetVelocity(velocity);
}

void CarController::EnableSounds(bool state) {
    if (_carSFX) _carSFX->GetObject().SetActive(state);
}

void CarController::PlayBackfireWithProbability() {
    PlayBackfireWithProbability(Engine.ProbabilityBackfire);
}

void CarController::PlayBackfireWithProbability(float probability) {
    // The random draw comes before the check for listeners, so each call uses up a number even
    // when nobody listens.
    if (probability >= engine::Random::Value() && !BackFireAction.Empty()) BackFireAction.Raise();
}

void CarController::ResetOnCurrentPos() {
    VehicleController::ResetOnCurrentPos();
    EngineRPM = Engine.MinRPM;
    // In neutral the wheels no longer set the engine speed, so the car idles after the reset until
    // a gear is chosen.
    SetCurrentGear(0);
}

void CarController::ResetToRoad(glm::vec3 position, glm::quat rotation) {
    VehicleController::ResetToRoad(position, rotation);
    EngineRPM = Engine.MinRPM;
    SetCurrentGear(0);
}

}  // namespace Tovr

namespace Tovr {

TrailerController* CarController::ConnectedTrailer() const {
    return _connectedTrailer.Get();
}
TrailerController* CarController::NearestTrailer() const {
    return _nearestTrailer.Get();
}
void CarController::SetNearestTrailer(TrailerController* trailer) {
    // Leaves CanConnectTrailer as it is. TryConnectDisconnectTrailer looks only at the two trailer
    // handles.
    _nearestTrailer = trailer;
}

// A trailer's hitch trigger in reach makes it the one the trailer button takes.
void CarController::OnTriggerEnter(engine::Collider& other) {
    if (!(TrailerConnectorMask & (1 << other.GetObject().layer))) return;
    // The trigger may sit on a child object, so the trailer is looked up on the object that holds
    // the body.
    engine::Rigidbody* body = other.AttachedRigidbody();
    if (!body) return;
    CanConnectTrailer = true;
    _nearestTrailer = body->GetObject().GetComponent<TrailerController>();
}

void CarController::OnTriggerExit(engine::Collider& other) {
    // While a trailer is hitched its trigger may leave without effect. The nearest trailer is
    // therefore kept, and the same one can be hitched again after letting go.
    if (_connectedTrailer || !(TrailerConnectorMask & (1 << other.GetObject().layer))) return;
    _nearestTrailer = nullptr;
    CanConnectTrailer = false;
}

void CarController::TryConnectDisconnectTrailer() {
    if (!_connectedTrailer && !_nearestTrailer) return;
    if (_connectedTrailer) {
        TrailerController* trailer = _connectedTrailer.Get();
        // Cleared before the trailer is told, so ConnectedTrailer is already null if it asks back.
        // Hitching follows the same rule and sets the handle first.
        _connectedTrailer = nullptr;
        trailer->ConnectVehicle(nullptr);
    } else {
        _connectedTrailer = _nearestTrailer;
        _connectedTrailer->ConnectVehicle(this);
    }
    // Raised after both hitching and letting go. A listener can tell the two apart through
    // ConnectedTrailer.
    if (OnConnectTrailer) OnConnectTrailer();
}

}  // namespace Tovr
