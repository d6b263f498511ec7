/*
 * Drives one wheel through its physics collider and keeps the visible wheel in step with it. Motor
 * torque and steering go straight to the collider, while brake and stiffness calls only set
 * targets that FixedUpdate applies. FixedUpdate also leaves behind the slip and suspension values
 * that LateUpdate and the partner wheel on the anti-roll bar read. Death hands the visual object
 * over to a body of its own, and Restore undoes that using the radius saved in Awake.
 */
#include "vehicle/wheel/Wheel.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/wheel/WheelColliderData.h"

namespace Tovr {
namespace {

constexpr float kSubstepSpeed = 40.0f;  // metres per second
constexpr int kSubstepsBelow = 13, kSubstepsAbove = 8;
// Used for heating as well as cooling: going from 0 to 1 takes ten seconds of steady slipping, and
// as long again to fall back.
constexpr float kCoolingPerSecond = 0.1f;
constexpr float kBrakeRampPerSecond = 2.0f;
constexpr float kLooseForward = 1.0f, kLooseSideways = 0.5f;
constexpr float kAntiRollDeadBand = 1.0f;  // newtons
constexpr float kCreepSpeed = 0.5f;        // metres per second

// Turns NaN and infinity into 0. A single NaN let into a running average such as the slips would
// stay there on every later step.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void Wheel::Fields(engine::FieldList& field) {
    MoveableDO::Fields(field);
    field("SteerPercent", SteerPercent);
    field("DriveWheel", DriveWheel);
    field("MaxBrakeTorque", MaxBrakeTorque);
    field("HandBrakeWheel", HandBrakeWheel);
    field("WheelView", WheelView);
    field("WheelHub", WheelHub);
    field("MaxVisualDamageAngle", MaxVisualDamageAngle);
    field("AntiRollBar", AntiRollBar);
    field("AntiRollWheel", AntiRollWheel);
    field("MaxSuspensionWheelAngle", MaxSuspensionWheelAngle);
    field("DependentSuspension", DependentSuspension);
    field("forwardStiffness", forwardStiffness);
    field("sidewaysStiffness", sidewaysStiffness);
    field("RollingResistance", RollingResistance);
}

void Wheel::Awake() {
    MoveableDO::Awake();
    vehicle = GetObject().GetComponentInParent<VehicleController>();
    collider_ = GetObject().GetComponent<engine::WheelCollider>();
    if (!vehicle || !collider_) {
        engine::LogError("[Wheel] Parents without CarController");
        // Cleared so that OnDestroy does not unsubscribe: on this path the reset handler was never
        // subscribed.
        vehicle = nullptr;
        GetWorld().Destroy(this);
        return;
    }
    LocalPositionOnAwake = GetTransform().localPosition;
    _currentForwardStiffness = forwardStiffness;
    _currentSidewaysStiffness = sidewaysStiffness;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
    _reset = vehicle->Events().onReset.Subscribe(*this, [this] { OnVehicleResetAction(); });
    collider_->GetWorldPose(Position, Rotation);
    _localPosition = Position - GetTransform().Position();
    SuspensionPos = PrevSuspensionPos = SuspensionPosition(_localPosition);
    _initialRotation = GetTransform().localRotation;
    // Taken before this wheel changes its collider, as ChangeSettings(nullptr) goes back to it.
    // The snapshot holds no radius, so that is saved separately for Restore.
    _initialSettings = SnapshotOf(*collider_);
    _initialRadius = collider_->Radius;
}

void Wheel::Start() {
    // LateUpdate overwrites the view's rotation, so the authored one is kept here and multiplied
    // into each pose.
    if (WheelView) _customizeSettingsRotation = WheelView->transform.localRotation;
}

void Wheel::OnDestroy() {
    if (vehicle && vehicle->IsAlive()) vehicle->Events().onReset.Unsubscribe(_reset);
}

// The wheels of a body are sub-stepped more finely than the engine's default;
// a rebuilt body starts from the default again, so this is checked each step.
void Wheel::KeepSubsteps() {
    auto* body = collider_ ? collider_->AttachedRigidbody() : nullptr;
    auto* system = engine::PhysicsSystem::Get();
    // Comparing body ids keeps this cheap on ordinary steps: the physics system is called only
    // when the body differs from the last one configured.
    if (!body || !body->HasBody() || !system || body->Body() == substepsBody_) return;
    substepsBody_ = body->Body();
    system->Physics().ConfigureWheelSubsteps(substepsBody_, kSubstepSpeed, kSubstepsBelow,
                                             kSubstepsAbove);
}

bool Wheel::IsSteeringWheel() const {
    return std::fabs(SteerPercent) > 1e-6f;
}

bool Wheel::IsGrounded() const {
    return !IsDead() && _grounded;
}

float Wheel::RPM() const {
    return collider_ ? Finite(collider_->Rpm()) : 0.0f;
}

float Wheel::Radius() const {
    return collider_ ? collider_->Radius : 0.0f;
}

float Wheel::MotorTorque() const {
    return collider_ ? collider_->motorTorque : 0.0f;
}

float Wheel::BrakeTorque() const {
    return _brakeRamp;
}

float Wheel::SteerAngle() const {
    return collider_ ? collider_->steerAngle : 0.0f;
}

bool Wheel::HasForwardSlip() const {
    // The threshold is the far end of the friction curve, not its peak, so ForwardSlipNormalized
    // can pass 1 while this is still false.
    return collider_ && CurrentForwardSlip > collider_->ForwardFriction.asymptoteSlip;
}

bool Wheel::HasSideSlip() const {
    return collider_ && CurrentSidewaysSlip > collider_->SidewaysFriction.asymptoteSlip;
}

void Wheel::SetCurrentSurfaceConfig(const SurfaceConfig* config) {
    // The stiffness is read only when the config changes, so an edit to the config in use is not
    // picked up until the wheel has been on another surface.
    if (config == _currentSurfaceConfig) return;
    _currentSurfaceConfig = config;
    // A null config leaves the grip of the last surface in force.
    if (config) _groundStiffness = config->Stiffness;
}

// Gives 1 with the wheel pushed fully up and 0 with it hanging at full travel. With the centre at
// 0 and a travel of 0.2, a local height of -0.05 gives 0.15 / 0.2 = 0.75.
float Wheel::SuspensionPosition(glm::vec3 local) const {
    if (!collider_) return 0.0f;
    const float top = collider_->Center.y;
    const float bottom = top - collider_->SuspensionDistance;
    // A suspension without travel would divide by zero below.
    if (top == bottom) return 0.0f;
    return engine::Clamp01((local.y - bottom) / (top - bottom));
}

void Wheel::ClearContact() {
    CurrentForwardSlip = CurrentSidewaysSlip = 0.0f;
    ForwardSlipNormalized = SidewaysSlipNormalized = SlipNormalized = 0.0f;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
    // An airborne wheel counts as fully extended, which is what its anti-roll partner then
    // compares itself with.
    SuspensionPos = PrevSuspensionPos = SuspensionPosDiff = 0.0f;
    _grounded = false;
}

void Wheel::FixedUpdate() {
    if (!collider_) return;
    KeepSubsteps();
    auto& c = *collider_;
    c.GetWorldPose(Position, Rotation);
    _localPosition = GetTransform().InverseTransformPoint(Position);

    float slipping = 0.0f;
    if (c.GetGroundHit(hit)) {
        _grounded = true;
        // Each step averages the old value with the new reading: a steady slip of 0.4 starting
        // from 0 gives 0.2, 0.3, 0.35. The smoothing therefore depends on the length of the step.
        CurrentForwardSlip = (CurrentForwardSlip + std::fabs(Finite(hit.forwardSlip))) * 0.5f;
        CurrentSidewaysSlip = (CurrentSidewaysSlip + std::fabs(Finite(hit.sidewaysSlip))) * 0.5f;
        HitPoint = hit.point;
        // A normalised slip of 1 is the peak of the friction curve, and above it the tyre is past
        // its best grip. A curve with its peak at 0 yields 0 instead of a division by zero.
        const float fx = c.ForwardFriction.extremumSlip, sx = c.SidewaysFriction.extremumSlip;
        ForwardSlipNormalized = fx > 0 ? CurrentForwardSlip / fx : 0;
        SidewaysSlipNormalized = sx > 0 ? CurrentSidewaysSlip / sx : 0;
        SlipNormalized = glm::max(ForwardSlipNormalized, SidewaysSlipNormalized);
        const int layer = hit.collider ? hit.collider->GetObject().layer : 0;
        auto* detector = SurfaceDetector::Instance();
        SetCurrentSurfaceConfig(detector ? detector->GetConfig(layer) : SurfaceDetector::Default());
        // Must follow the slip updates above, since both tests read the averaged values.
        slipping = HasForwardSlip() || HasSideSlip() ? 1.0f : 0.0f;
        PrevSuspensionPos = SuspensionPos;
        SuspensionPos = SuspensionPosition(_localPosition);
        SuspensionPosDiff = SuspensionPos - PrevSuspensionPos;
    } else {
        hit = {};
        ClearContact();
    }
    const float dt = engine::Time::kFixedDeltaTime;
    WheelTemperature = engine::MoveTowards(WheelTemperature, slipping, kCoolingPerSecond * dt);

    const float forward = _groundStiffness * _currentForwardStiffness;
    // Spinning or locking the wheel costs side grip. The factor stays 1 up to a normalised forward
    // slip of 1, then falls in a line to 0.3 at 2; at 1.5 it is 0.3 + 0.7 * 0.5 = 0.65.
    const float sideways = _groundStiffness * _currentSidewaysStiffness *
                           (0.3f + 0.7f * glm::clamp(2.0f - ForwardSlipNormalized, 0.0f, 1.0f));
    // Handed over only when they change: applying settings wakes a parked body.
    if (forward != c.ForwardFriction.stiffness || sideways != c.SidewaysFriction.stiffness) {
        c.ForwardFriction.stiffness = forward;
        c.SidewaysFriction.stiffness = sideways;
        c.ApplySettings();
    }

    // Braking builds up by a share of the remaining gap, while release is immediate. If the step
    // were 0.02 s the share would be 4%, so a target of 1500 gives 60 on the first step and 117.6
    // on the second.
    if (_currentBrakeTorque > _brakeRamp)
        _brakeRamp +=
            (_currentBrakeTorque - _brakeRamp) * engine::Clamp01(kBrakeRampPerSecond * dt);
    else
        _brakeRamp = _currentBrakeTorque;
    // The tyre's own drag brings a creeping car to rest, so that it can sleep.
    const bool creeping = vehicle && vehicle->CurrentSpeed < kCreepSpeed;
    c.brakeTorque = _brakeRamp + (creeping ? RollingResistance : 0.0f);

    auto* body = c.AttachedRigidbody();
    // The more compressed side pushes the body up and the other pulls it down, provided both
    // wheels name each other as partner. Compression 0.7 against 0.5 with a bar of 10 and a mass
    // of 1000 gives 0.2 * 10 * 3 * 1000 = 6000 N. The partner's value may be one step old,
    // depending on which wheel updates first.
    if (IsGrounded() && AntiRollWheel && AntiRollBar != 0.0f && body) {
        const float force =
            (SuspensionPos - AntiRollWheel->SuspensionPos) * AntiRollBar * 3.0f * body->Mass;
        // A level car's bar pushes nothing, and is left out so that it can sleep.
        if (std::fabs(force) > kAntiRollDeadBand)
            body->AddForceAtPosition(GetTransform().Up() * force, GetTransform().Position());
    }
}

void Wheel::LateUpdate() {
    if (!vehicle || !WheelView || !collider_ || !vehicle->VehicleIsVisible()) return;
    auto& c = *collider_;
    glm::vec3 position;
    glm::quat rotation;
    c.GetWorldPose(position, rotation);
    _localPosition = GetTransform().InverseTransformPoint(position);
    auto& view = WheelView->transform;
    const glm::vec3 before = view.localPosition;
    // Closes 30% of the gap each frame to soften bumps: a gap of 0.10 becomes 0.07, then 0.049. It
    // counts frames, not time, so a higher frame rate follows faster.
    view.localPosition.y += (_localPosition.y - view.localPosition.y) * 0.3f;
    currentRotateAngle =
        std::fmod(currentRotateAngle + c.Rpm() * engine::Time::deltaTime * 6.28f, 360.0f);
    // The angle accumulates, so one bad RPM reading would otherwise spoil the spin for good.
    if (!std::isfinite(currentRotateAngle)) currentRotateAngle = 0.0f;

    float camber;
    if (!DependentSuspension || !AntiRollWheel) {
        // Independent suspension stands upright at half travel. With a maximum of 10 degrees, a
        // position of 0.8 leans the wheel by 3, and by -3 on the side of negative x, so that the
        // two sides mirror each other.
        camber = (SuspensionPos - 0.5f) * MaxSuspensionWheelAngle;
        if (GetTransform().localPosition.x < 0.0f) camber = -camber;
    } else if (GetTransform().localPosition.x < AntiRollWheel->GetTransform().localPosition.x) {
        // Linked wheels lean by their difference in height, like the ends of a solid axle. At 0.3
        // and 0.7 with a maximum of 10, the subtraction is turned round by side so that both get
        // the same 2 degrees in the same direction; equal heights give none.
        camber = MaxSuspensionWheelAngle * (AntiRollWheel->SuspensionPos - SuspensionPos) * 0.5f;
    } else {
        camber = MaxSuspensionWheelAngle * (SuspensionPos - AntiRollWheel->SuspensionPos) * 0.5f;
    }
    const glm::quat steerCamber = glm::angleAxis(glm::radians(c.steerAngle), engine::kUp) *
                                  glm::angleAxis(glm::radians(camber), engine::kForward);
    const glm::quat posed = steerCamber * _customizeSettingsRotation;
    // The spin is multiplied last so that it turns about the wheel's own axle, after steering and
    // camber have tilted it. The hub takes the pose without the spin.
    view.localRotation = posed * glm::angleAxis(glm::radians(currentRotateAngle), engine::kRight);
    if (WheelHub) {
        auto& hub = WheelHub->transform;
        hub.localPosition = {before.x + (_localPosition.x - before.x) * 0.3f, view.localPosition.y,
                             before.z + (_localPosition.z - before.z) * 0.3f};
        hub.localRotation = posed;
    }
}

void Wheel::OnVehicleResetAction() {
    // The slips are running averages, so without this the slide from before the reset would fade
    // into the steps after it.
    CurrentForwardSlip = CurrentSidewaysSlip = SlipNormalized = 0.0f;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTorque) {
    // A wheel that is not driven ignores a plain call, even one with zero, so a torque set by
    // force must also be cleared by force.
    if (collider_ && (DriveWheel || forceSetTorque)) collider_->motorTorque = Finite(motorTorque);
}

void Wheel::SetSteerAngle(float angle) {
    // SteerPercent is signed: -0.2 turns a 30 degree input into -6, steering against the front.
    if (collider_ && IsSteeringWheel()) collider_->steerAngle = Finite(SteerPercent * angle);
}

void Wheel::SetHandBrake(bool on) {
    // Shares its target with SetBrakeTorque and SetBrakeTarget, so whichever is called last before
    // the physics step decides the braking.
    _currentBrakeTorque = on && HandBrakeWheel ? MaxBrakeTorque : 0;
}

void Wheel::SetBrakeTorque(float factor) {
    // The factor is a share of the full torque and is not clamped: 0.5 of 1500 gives 750.
    _currentBrakeTorque = MaxBrakeTorque * Finite(factor);
}

void Wheel::SwitchStiffness(bool state) {
    // Only the multipliers change here; the collider receives them, combined with the surface
    // grip, in the next FixedUpdate.
    _currentForwardStiffness = state ? forwardStiffness : kLooseForward;
    _currentSidewaysStiffness = state ? sidewaysStiffness : kLooseSideways;
}

void Wheel::SetCurrentStiffness(float forward, float sideways) {
    _currentForwardStiffness = forward;
    _currentSidewaysStiffness = sideways;
}

void Wheel::ChangeSettings(const Skarvel::WheelColliderSettings* settings) {
    if (!collider_) return;
    const glm::vec3 center = collider_->Center;
    // The stiffness values in the record do not last: the next FixedUpdate replaces them with
    // surface grip times the current stiffness. The radius is not part of a record, so tuning
    // cannot bring back the radius of a dead wheel.
    Apply(settings ? *settings : _initialSettings, *collider_);
    // A shared tuning record knows no wheel's place: keep our own mount point.
    if (settings) collider_->Center = center;
    collider_->ApplySettings();
}

void Wheel::SetDamage(float damage) {
    const float d = GetClampedDamage(damage);
    MoveableDO::SetDamage(d);
    if (!WheelView || InitHealth <= 0.0f) return;
    // Each hit turns the children further from where they already are, so the angles add up. With
    // 5 degrees and an InitHealth of 100, a damage of 20 adds 1 degree.
    const float wobble = MaxVisualDamageAngle * d / InitHealth;
    for (auto* child : WheelView->Children())
        child->transform.localRotation =
            glm::angleAxis(glm::radians(wobble), engine::kUp) * child->transform.localRotation;
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    hit = {};
    CurrentForwardSlip = CurrentSidewaysSlip = 0.0f;
    ForwardSlipNormalized = SidewaysSlipNormalized = SlipNormalized = 0.0f;
    _grounded = false;
    SetEnabled(false);
    if (collider_) {
        collider_->Radius = 0.0f;
        collider_->motorTorque = 0.0f;
        collider_->brakeTorque = 0.0f;
        _brakeRamp = 0.0f;
        collider_->ApplySettings();
    }
    // Set before the early return below, so that Restore gives the radius back and enables the
    // wheel even when there was no view to drop.
    _detached = true;
    if (!WheelView || !engine::PhysicsSystem::Get()) return;
    auto& view = *WheelView;
    auto* carBody = collider_ ? collider_->AttachedRigidbody() : nullptr;
    // The velocity at the wheel's own point includes the car's rotation, so a wheel lost in a spin
    // flies off along its path instead of just following the car's centre.
    const glm::vec3 velocity =
        carBody ? carBody->GetPointVelocity(view.transform.Position()) : glm::vec3(0.0f);
    view.SetParent(nullptr, true);
    const int parts = engine::Layers::NameToLayer("CarParts");
    // A project without this layer gives a negative index, and the object then keeps the layer it
    // has.
    if (parts >= 0) view.layer = parts;
    auto& world = GetWorld();
    world.BeginBatch();
    auto* loose = view.AddComponent<engine::Rigidbody>();
    loose->Mass = glm::max(collider_ ? collider_->WheelMass : 20.0f, 1.0f);
    world.EndBatch();
    // Its own tyre shape, kept switched off while it rolled under the car.
    auto colliders = view.GetComponentsInChildren<engine::Collider>(true);
    if (colliders.empty()) {
        auto* sphere = view.AddComponent<engine::SphereCollider>();
        // Uses the saved radius because the collider's own was set to 0 above.
        sphere->Radius = glm::max(_initialRadius, 0.05f);
    }
    for (auto* shape : colliders)
        shape->SetEnabled(true);
    loose->SetVelocity(velocity);
    _viewRigidBody = loose;
}

void Wheel::Restore() {
    MoveableDO::Restore();
    // Only a wheel that came off needs remounting; the child rotations at the end are set in
    // either case, replacing the turns added by SetDamage.
    if (_detached) {
        // The shapes go back to being switched off while the wheel rolls under the car. A sphere
        // added by DoDeath stays on the view, so the next death finds it and adds no second one.
        if (WheelView)
            for (auto* shape : WheelView->GetComponentsInChildren<engine::Collider>(true))
                shape->SetEnabled(false);
        if (_viewRigidBody) {
            _viewRigidBody->SetEnabled(false);
            GetWorld().Destroy(_viewRigidBody.Get());
        }
        _viewRigidBody = nullptr;
        if (WheelView) {
            WheelView->SetParent(&GetObject(), false);
            WheelView->layer = GetObject().layer;
            WheelView->transform.localPosition = glm::vec3(0.0f);
        }
        if (collider_) {
            // DoDeath zeroed the torques too, but these are left for the next motor and brake
            // updates to fill.
            collider_->Radius = _initialRadius;
            collider_->ApplySettings();
        }
        SetEnabled(true);
        _detached = false;
    }
    if (WheelView)
        for (auto* child : WheelView->Children())
            child->transform.localRotation = _initialRotation;
}

}  // namespace Tovr
