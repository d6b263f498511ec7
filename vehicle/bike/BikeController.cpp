/*
 * Adds balance, crashes and fork posing on top of the car's physics step. Each FixedUpdate runs
 * the car first, then compares this step's velocity with the last one to detect a crash, measures
 * the lean, takes the rider's weight shift and finally writes the body's roll rate. The measuring
 * steps leave their results in members that HoldRoll reads, so their order matters. A crash
 * latches InCrash and stops the balancing until one of the resets clears it. LateUpdate only poses
 * visible parts, from rest poses taken in Awake.
 */
#include "vehicle/bike/BikeController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"

namespace Tovr {
namespace {

constexpr float kReverseCreepTorque = -0.001f;  // newton metres: wakes a wheel standing still
constexpr float kReverseApproach = 5.0f;        // metres per second, per second
// Share of the remaining gap a fork closes in each LateUpdate: half after one frame, three
// quarters after two.
constexpr float kForkFollow = 0.5f;

// Used before a computed velocity is written to the body, since a single NaN would carry on into
// the following steps.
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void BikeController::Fields(engine::FieldList& field) {
    CarController::Fields(field);
    field("Bike", Bike);
    field("Handlebar", Handlebar);
    field("FrontFork", FrontFork);
    field("RearForkParent", RearForkParent);
    field("RearFork", RearFork);
    field("FrontComPosition", FrontComPosition);
    field("RearComPosition", RearComPosition);
}

void BikeController::Awake() {
    CarController::Awake();
    // Content may leave out the fork's parent. A holder is then made at the fork's place with no
    // rotation of its own, giving LateUpdate a frame that does not turn with the fork it is
    // posing.
    if (RearFork && !RearForkParent) {
        auto& fork = RearFork->transform;
        engine::Object* parent = fork.Parent() ? &fork.Parent()->GetObject() : nullptr;
        auto* holder = GetWorld().CreateObject(RearFork->name + "_Parent", parent);
        holder->transform.localPosition = fork.localPosition;
        holder->transform.localRotation = glm::quat(1, 0, 0, 0);
        RearFork->SetParent(holder);
        RearForkParent = holder;
    }
    // Rest poses are kept so that LateUpdate can pose from them each frame instead of adding to
    // the last frame's result.
    if (Handlebar) HandlebarAwakeRotation = Handlebar->transform.localRotation;
    if (FrontFork) FrontForkAwakePosition = FrontFork->transform.localPosition;
    if (RearFork && RearWheel()) {
        const glm::vec3 p =
            RearFork->transform.InverseTransformPoint(RearWheel()->GetTransform().Position());
        // A wheel at the fork's own origin gives no direction to look along, so the lock rotation
        // stays at identity.
        if (glm::length(p) > 1e-5f) {
            glm::vec3 euler = engine::EulerFromQuat(engine::LookRotation(-p));
            // Flipping the pitch makes this the inverse of the look rotation for a wheel straight
            // behind the fork or above or below that line. LateUpdate multiplies the two, so they
            // cancel at the rest pose and only the wheel's travel turns the fork.
            euler.x = -euler.x;
            RearForkAwakeLockRotation = engine::QuatFromEuler(euler);
        }
    }
}

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    auto* rb = RB();
    Wheel* front = FrontWheel();
    Wheel* rear = RearWheel();
    if (!rb || !front || !rear) return;
    const float dt = engine::Time::kFixedDeltaTime;
    const glm::vec3 velocity = GetTransform().InverseTransformDirection(rb->Velocity());
    const glm::vec3 previous = PrevVelocity;
    // Stored before the crash check returns, so the record stays current while the bike lies
    // crashed.
    PrevVelocity = velocity;
    if (InCrash || front->Health <= 0.0f || rear->Health <= 0.0f) return;
    if (CheckCrash(previous, velocity)) return;
    MeasureLean();
    if (CarControl) ShiftWeight();
    if (CurrentGear() == -1) BackUp(dt);
    HoldRoll();
}

// A knock harder than the rider can take, or rolling back fast on the ground.
bool BikeController::CheckCrash(glm::vec3 previous, glm::vec3 velocity) {
    const glm::vec3 change = previous - velocity;
    // Compares squares to avoid a root. With the default 100, dropping from 12 to 1 metres per
    // second in one step gives 121 and crashes; a change of exactly 10 does not.
    const bool knock = glm::dot(change, change) > Bike.MaxSqrGForceForCrash;
    const bool rollsBack = velocity.z < -Bike.MaxReverseSpeedForCrash && VehicleIsGrounded();
    if (!knock && !rollsBack) return false;
    // Set before the callback, so a listener already sees the bike as crashed. BlockControl
    // follows only after the callback.
    InCrash = true;
    if (OnCrashAction) OnCrashAction();
    BlockControl = true;
    // Undoes any weight shift, so the bike falls with its normal centre of mass.
    if (COM) SetLocalCenterOfMass(LocalPoint(*COM));
    return true;
}

// The lean is the angle of the bike's right axis to the level right, negative
// when the right side dips; the target follows speed and steering.
void BikeController::MeasureLean() {
    const auto& transform = GetTransform();
    glm::vec3 forward = transform.Forward();
    forward.y = 0.0f;
    // Turning the level axis over with the bike keeps the measured angle at 90 degrees or less,
    // even upside down.
    const float upSign = transform.Up().y < 0.0f ? -1.0f : 1.0f;
    glm::vec3 level = glm::cross(engine::kUp, forward * upSign);
    const glm::vec3 right = transform.Right();
    _lean = 0.0f;
    // With the bike pointing straight up or down there is no level right, and the lean counts as
    // zero.
    if (glm::length(level) > 1e-5f) {
        level = glm::normalize(level);
        _lean = engine::AngleBetween(level, right) * (right.y < 0.0f ? -1.0f : 1.0f);
    }
    // Dividing by the speed limit factor gives the share of the steering available at this speed.
    // At 10 metres per second the default factor is 0.75, so 9.375 degrees out of 25 is a share of
    // 0.5.
    const float k = Steer.EnableSteerLimit ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed) : 1.0f;
    const float share = k != 0.0f && Steer.MaxSteerAngle != 0.0f
                            ? CurrentSteerAngle / k / Steer.MaxSteerAngle
                            : 0.0f;
    // A full share at 15 metres per second asks for -32 degrees by default, a half share for -16.
    // Steering right is positive, so the right side dips.
    _targetLean = Bike.SpeedRollAngle.Evaluate(CurrentSpeed) * share;
    if (!std::isfinite(_targetLean)) _targetLean = 0.0f;
}

glm::vec3 BikeController::LocalPoint(const engine::Object& point) const {
    return GetTransform().InverseTransformPoint(point.transform.Position());
}

// The rider leans forward or back: on the ground the centre of mass moves
// towards that end (less so the more that end is raised); in the air the bike pitches.
void BikeController::ShiftWeight() {
    Wheel* front = FrontWheel();
    Wheel* rear = RearWheel();
    const float pitch = CarControl->Pitch();
    // Depends on the front wheel alone, so the yaw help also works with the rear wheel still on
    // the ground.
    AdditionalYawAngular =
        front->IsGrounded() ? 0.0f : Bike.MaxYawAngularInAir * HorizontalControl();
    if (!VehicleIsGrounded()) {
        AdditionalPitchAngular = Bike.MaxPitchAngularInAir * (std::isfinite(pitch) ? pitch : 0.0f);
        return;
    }
    AdditionalPitchAngular = 0.0f;
    if (!COM) return;
    const float span = Bike.MaxHeightDiffWheelsForChangeCom;
    const float d =
        span != 0.0f
            ? (front->GetTransform().Position().y - rear->GetTransform().Position().y) / span
            : 0.0f;
    // Taken afresh from COM each step, so shifts do not add up. With the front 0.25 metres higher
    // and a span of 1, leaning back moves the centre three quarters of the way to the rear point,
    // while leaning forward moves it all the way to the front one.
    const glm::vec3 centre = LocalPoint(*COM);
    if (pitch > 0.0f && FrontComPosition)
        SetLocalCenterOfMass(
            engine::Lerp(LocalPoint(*FrontComPosition), centre, engine::Clamp01(-d)));
    else if (pitch < 0.0f && RearComPosition)
        SetLocalCenterOfMass(
            engine::Lerp(LocalPoint(*RearComPosition), centre, engine::Clamp01(d)));
    else
        SetLocalCenterOfMass(centre);
}

// Reverse is a walk backwards at the rider's pace, not a drive.
void BikeController::BackUp(float dt) {
    Wheel* rear = RearWheel();
    rear->SetMotorTorque(rear->RPM() == 0.0f ? kReverseCreepTorque : 0.0f);
    auto* rb = RB();
    glm::vec3 local = GetTransform().InverseTransformDirection(rb->Velocity());
    const float pedal = CarControl ? CarControl->BrakeReverse() : 0.0f;
    // Full pedal reaches the default 3 metres per second from rest in 0.6 seconds, which stays
    // under the crash speed of 5. Letting go brings the bike to a stop at the same rate.
    local.z =
        engine::MoveTowards(local.z, -(Bike.TargetReverseSpeed * pedal), kReverseApproach * dt);
    const glm::vec3 world = GetTransform().TransformDirection(local);
    if (Finite(world)) rb->SetVelocity(world);
}

// The roll rate is set outright each step towards the target lean, within a
// limit that grows with the error; pitch and yaw keep the body's own, plus the air control.
void BikeController::HoldRoll() {
    auto* rb = RB();
    // The error in degrees is used directly as a rate in radians per second. An error of 0.1
    // passes as it is, while 10 is cut to 1.5 by the default curve.
    const float error = _targetLean - _lean;
    const float limit = Bike.RollAngualrLimit.Evaluate(std::fabs(error));
    const auto& transform = GetTransform();
    const glm::vec3 local = transform.InverseTransformDirection(rb->AngularVelocity());
    // The pitch control is added to the body's present rate on every step, so holding it keeps
    // building the rotation up. Yaw is added after the transform because it turns about the
    // world's up axis.
    glm::vec3 world = transform.TransformDirection(
        {local.x + AdditionalPitchAngular, local.y, glm::clamp(error, -limit, limit)});
    world.y += AdditionalYawAngular;
    if (Finite(world)) rb->SetAngularVelocity(world);
}

void BikeController::LateUpdate() {
    CarController::LateUpdate();
    if (!VehicleIsVisible()) return;
    if (Handlebar)
        Handlebar->transform.localRotation =
            HandlebarAwakeRotation * glm::angleAxis(glm::radians(CurrentSteerAngle), engine::kUp);
    Wheel* front = FrontWheel();
    Wheel* rear = RearWheel();
    if (FrontFork && front && front->Health > 0.0f && front->WheelCollider()) {
        glm::vec3 position;
        glm::quat rotation;
        front->WheelCollider()->GetWorldPose(position, rotation);
        // The collider's wheel position seen from the wheel's own transform is the suspension
        // travel, which is added to the fork's rest position.
        const glm::vec3 p = front->GetTransform().InverseTransformPoint(position);
        auto& fork = FrontFork->transform;
        fork.localPosition =
            engine::Lerp(fork.localPosition, p + FrontForkAwakePosition, kForkFollow);
    }
    if (RearFork && RearForkParent && rear && rear->Health > 0.0f && rear->WheelCollider()) {
        glm::vec3 position;
        glm::quat rotation;
        rear->WheelCollider()->GetWorldPose(position, rotation);
        const glm::vec3 p = RearForkParent->transform.InverseTransformPoint(position);
        if (glm::length(p) > 1e-5f) {
            auto& fork = RearFork->transform;
            fork.localRotation =
                glm::slerp(fork.localRotation, RearForkAwakeLockRotation * engine::LookRotation(-p),
                           kForkFollow);
        }
    }
}

void BikeController::AfterReset() {
    BlockControl = false;
    InCrash = false;
    // Without this, the first step after a reset would be compared with the old speed: 15 metres
    // per second against a standstill gives 225 and would crash the bike again.
    PrevVelocity = glm::vec3(0.0f);
}

void BikeController::ResetOnCurrentPos() {
    CarController::ResetOnCurrentPos();
    AfterReset();
}

void BikeController::ResetToRoad(glm::vec3 position, glm::quat rotation) {
    CarController::ResetToRoad(position, rotation);
    AfterReset();
}

void BikeWheel::MoveObject(glm::vec3 offset) {
    Wheel::MoveObject(offset);
    if (WheelView && std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z))
        WheelView->transform.localPosition += offset;
}

void BikeWheel::LateUpdate() {
    auto* collider = WheelCollider();
    // Wheel::LateUpdate is not called, so the view gets its spin here and nothing else.
    if (!Vehicle() || !WheelView || !collider || !Vehicle()->VehicleIsVisible()) return;
    glm::vec3 position;
    glm::quat rotation;
    collider->GetWorldPose(position, rotation);
    // The remainder keeps its sign, so rolling backwards spins the view backwards, and the angle
    // stays within one turn.
    _spin = std::fmod(_spin + collider->Rpm() * engine::Time::deltaTime * 6.28f, 360.0f);
    // The angle feeds into the next frame, so a single bad reading would otherwise stick for good.
    if (!std::isfinite(_spin)) _spin = 0.0f;
    WheelView->transform.localRotation = glm::angleAxis(glm::radians(_spin), engine::kRight);
}

}  // namespace Tovr
