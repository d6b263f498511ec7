// Brakes, assists and steering of CarController: hand brake, burnout, ABS,
// the steering angle with its speed limit and counter-steer, and the yaw-rate
// assists that help hold a slide (grip with ESP on, drift with it off).

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kBurnoutSpeed = 5.0f;  // metres per second
constexpr float kBurnoutSpinScale = 5.0f;
constexpr float kAbsBase = 2.8f, kAbsPerStrength = 1.2f;
constexpr float kAssistSlideLimit = 150.0f;  // degrees
constexpr float kDriftFullAngle = 60.0f;     // degrees

}  // namespace

bool CarController::InHandBrake() const {
    return CarControl && CarControl->HandBrake() && !BlockControl;
}

float CarController::HorizontalControl() const {
    if (!CarControl || BlockControl) return 0.0f;
    const float h = CarControl->Horizontal();
    // NaN passes through clamp, so a non-finite input is read as centred before it can reach the
    // steer angle or the yaw rate.
    return std::isfinite(h) ? glm::clamp(h, -1.0f, 1.0f) : 0.0f;
}

// Rebuilds the cached raw pointers from Wheels, so it has to run again whenever that list changes.
// A negative SteerPercent counts by its size towards the maximum.
void CarController::SetUpSteering() {
    SteeringWheels.clear();
    WheelMaxSteerAngle = 0.0f;
    for (auto& wheel : Wheels)
        if (wheel && wheel->IsSteeringWheel()) {
            SteeringWheels.push_back(wheel.Get());
            WheelMaxSteerAngle = glm::max(WheelMaxSteerAngle, std::fabs(wheel->SteerPercent));
        }
}

// Swaps four Steer values and the wheel settings between the car's own set and the shared drift
// set; the curves, ABS and the remaining Steer values stay. LoadSettings has to run first, because
// until then _initialSteering holds plain SteerConfig defaults. With no drift set loaded, turning
// ESP off keeps the car's own values, yet SteeringStep still picks DriftAssist.
void CarController::EnableESP(bool state) {
    _espActive = state;
    const SteerConfig& initial = _initialSteering;
    if (state || !_driftSettings) {
        Steer.MaxSteerAngle = initial.MaxSteerAngle;
        Steer.HelpDriftIntensity = initial.HelpDriftIntensity;
        Steer.MaxSpeedForMaxAngularHelp = initial.MaxSpeedForMaxAngularHelp;
        Steer.TCS = initial.TCS;
        for (auto& wheel : _frontWheels)
            if (wheel) wheel->ChangeSettings(nullptr);
        for (auto& wheel : _rearWheels)
            if (wheel) wheel->ChangeSettings(nullptr);
        return;
    }
    const auto& drift = _driftSettings->Steer();
    Steer.MaxSteerAngle = drift.MaxAngle();
    Steer.HelpDriftIntensity = drift.HelpDriftIntensity();
    Steer.MaxSpeedForMaxAngularHelp = drift.MaxSpeedForMaxAngularHelp();
    Steer.TCS = drift.TCS();
    for (auto& wheel : _frontWheels)
        if (wheel) wheel->ChangeSettings(_frontDriftSettings.get());
    for (auto& wheel : _rearWheels)
        if (wheel) wheel->ChangeSettings(_rearDriftSettings.get());
}

// The order of the cases is their priority. The hand brake overrides the pedal, so wheels without
// HandBrakeWheel roll free while it is pulled. A burnout comes before ABS: the drive wheels are
// released to spin while the others hold the car.
void CarController::BrakeStep() {
    const bool handBrake = InHandBrake();
    const bool burnout =
        CurrentAcceleration > 0.0f && CurrentBrake > 0.0f && CurrentSpeed < kBurnoutSpeed;
    const float absLimit = kAbsBase - kAbsPerStrength * Steer.ABS;
    for (auto& handle : Wheels) {
        Wheel* wheel = handle.Get();
        if (!wheel) continue;
        float torque;
        if (handBrake)
            torque = wheel->HandBrakeWheel ? wheel->MaxBrakeTorque : 0.0f;
        else if (burnout)
            torque = wheel->DriveWheel ? 0.0f : CurrentBrake * wheel->MaxBrakeTorque;
        else if (Steer.ABS > 0.0f && CurrentBrake > 0.0f)
            torque = wheel->ForwardSlipNormalized > absLimit ? 0.0f
                                                             : CurrentBrake * wheel->MaxBrakeTorque;
        else
            torque = CurrentBrake * wheel->MaxBrakeTorque;
        wheel->SetBrakeTarget(torque);
    }
}

float CarController::YawRate() const {
    return RB() ? RB()->AngularVelocity().y : 0.0f;
}

// Replaces the vertical component alone, so the pitch and roll rates survive. A non-finite rate is
// dropped and the body keeps the one it had.
void CarController::SetYawRate(float yaw) {
    auto* rb = RB();
    if (!rb || !std::isfinite(yaw)) return;
    glm::vec3 w = rb->AngularVelocity();
    w.y = yaw;
    rb->SetAngularVelocity(w);
}

// Adds yaw in the direction of the steering input while input and VelocityAngle have opposite
// signs or one of them is zero. The help grows with speed and is full from
// MaxSpeedForMaxAngularHelp on; the floor of 1e-3 avoids a division by zero.
void CarController::GripAssist() {
    const float h = HorizontalControl();
    const float s =
        engine::Clamp01(CurrentSpeed / glm::max(Steer.MaxSpeedForMaxAngularHelp, 1e-3f));
    float y = YawRate();
    float d = 0.0f;
    if (h * VelocityAngle <= 0.0f && std::fabs(VelocityAngle) < kAssistSlideLimit) {
        float a = Steer.angularFromAngle.Evaluate(std::fabs(VelocityAngle)) *
                  Steer.angularFromAngleMultiplier;
        float b =
            Steer.angularFromAngular.Evaluate(std::fabs(y)) * Steer.angularFromAngularMultiplier;
        // A factor that is zero, negative or NaN becomes a neutral 1, so one flat curve does not
        // cancel the other. The negated comparison is what catches NaN.
        if (!(a > 0.0f)) a = 1.0f;
        if (!(b > 0.0f)) b = 1.0f;
        d = h * s * b * a * Steer.totalMultiplier;
    }
    // The hand brake helps even when the angle test above fails. The curve is read at zero or
    // below here, while the burnout in SteeringStep reads it at zero or above, so edits to either
    // half affect different moves.
    if (InHandBrake()) d += h * s * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::fabs(y));
    y += d;
    if (Steer.enableAngularLimit) y = glm::clamp(y, -Steer.maxAngular, Steer.maxAngular);
    SetYawRate(y);
}

// The counterpart of GripAssist with the sign test reversed: it helps when the input and
// VelocityAngle share a sign. The help ramps with the slide, half at 30 degrees and full from 60,
// and the resulting yaw rate is not limited here.
void CarController::DriftAssist() {
    const float h = HorizontalControl();
    const float s =
        engine::Clamp01(CurrentSpeed / glm::max(Steer.MaxSpeedForMaxAngularHelp, 1e-3f));
    const float y = YawRate();
    float d = 0.0f;
    if (h * VelocityAngle >= 0.0f && std::fabs(VelocityAngle) < kAssistSlideLimit) {
        // The sign flip makes left and right slides mirror each other: an angle of 20 with yaw -1
        // and an angle of -20 with yaw 1 both read the curve at 1.
        const float resistance = Steer.DriftResistanceCurve.Evaluate(VelocityAngle < 0.0f ? y : -y);
        d = h * s * resistance * engine::Clamp01(std::fabs(VelocityAngle) / kDriftFullAngle);
    }
    if (InHandBrake()) d += h * s * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::fabs(y));
    SetYawRate(y + d);
}

// Builds a target angle from the slide and the driver's input, moves the current angle towards it
// at a curve-driven rate, then adds a counter-steer term. The assists change the body's yaw rate
// directly and do not feed the target.
void CarController::SteeringStep(float dt) {
    const float slide = std::fabs(VelocityAngle);
    const bool assist = slide > 0.001f && slide < Steer.MaxVelocityAngleForHelp &&
                        CurrentSpeed > Steer.MinSpeedForHelp && _currentGear > 0;
    float base = 0.0f;
    if (assist) {
        // The first entries of the wheel list stand for the steering wheels here.
        for (size_t i = 0; i < SteeringWheels.size() && i < Wheels.size(); ++i) {
            if (!Wheels[i] || !Wheels[i]->IsGrounded()) continue;
            if (_espActive)
                GripAssist();
            else
                DriftAssist();
            // The assist acts on the whole body, so one grounded wheel is enough; without the
            // break a second one would add the help twice in the same step.
            break;
        }
        base = glm::clamp(VelocityAngle * Steer.HelpDriftIntensity, -Steer.MaxSteerAngle,
                          Steer.MaxSteerAngle);
    } else if (CurrentSpeed < Steer.MinSpeedForHelp && CurrentAcceleration > 0.0f &&
               CurrentBrake > 0.0f) {
        // Burnout spin: the car turns on the spot with the steering.
        const float y = YawRate();
        // This sets the yaw rate instead of adding to it, so a centred wheel stops the spin.
        SetYawRate(Steer.HandBrakeAngularHelpCurve.Evaluate(std::fabs(y)) * HorizontalControl() *
                   kBurnoutSpinScale);
    }
    // Follows the change of the slide angle since the previous value and is not scaled by dt. With
    // a maximum of 30 degrees, a slide growing from 10 to 13 adds 3 * 30 / 90 = 1 degree.
    const float counter = CurrentSpeed < 1.0f || slide >= 90.0f
                              ? 0.0f
                              : (VelocityAngle - PrevVelocityAngle) * Steer.MaxSteerAngle / 90.0f;
    // The limit is applied twice, to the driver's share of the target and to the turning rate
    // below: a k of 0.5 halves both.
    const float k = Steer.EnableSteerLimit && CurrentSpeed >= 1.0f && slide < 90.0f
                        ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed)
                        : 1.0f;
    const float target = glm::clamp(base + k * HorizontalControl() * Steer.MaxSteerAngle,
                                    -Steer.MaxSteerAngle, Steer.MaxSteerAngle);
    // True when the last move brought the wheels closer to the velocity angle without passing it,
    // as from 12 to 8 with the velocity at 5. It needs the old PrevSteerAngle, so it must stay
    // above the line that overwrites it.
    const bool towardsVelocity =
        (PrevSteerAngle > CurrentSteerAngle && CurrentSteerAngle > VelocityAngle) ||
        (PrevSteerAngle < CurrentSteerAngle && CurrentSteerAngle < VelocityAngle);
    const engine::Curve& curve = !assist || towardsVelocity ? Steer.SteerChangeSpeedToVelocity
                                                            : Steer.SteerChangeSpeedFromVelocity;
    const float rate = curve.Evaluate(std::fabs(VelocityAngle - CurrentSteerAngle));
    PrevSteerAngle = CurrentSteerAngle;
    CurrentSteerAngle = engine::MoveTowards(CurrentSteerAngle, target, k * rate * dt);
    CurrentSteerAngle =
        glm::clamp(counter + CurrentSteerAngle, -Steer.MaxSteerAngle, Steer.MaxSteerAngle);
    // The next step starts from this angle, so a NaN left here would persist and reach the wheels
    // each time.
    if (!std::isfinite(CurrentSteerAngle)) CurrentSteerAngle = 0.0f;
    for (auto* wheel : SteeringWheels)
        wheel->SetSteerAngle(CurrentSteerAngle);
}

// Scales the road wheel angle to the model: 15 of 30 degrees with a SteerWheelMaxAngle of 270
// turns it by 135. The turn is applied first and the column tilt after it, so the wheel spins
// about its tilted axis.
void CarController::SteerWheelModel() {
    if (!SteerWheel || Steer.MaxSteerAngle == 0.0f) return;
    const float turn = CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    SteerWheel->transform.localRotation =
        glm::angleAxis(glm::radians(_steerWheelStartXAngle), engine::kRight) *
        glm::angleAxis(glm::radians(turn), -engine::kForward);
}

}  // namespace Tovr
