/*
 * Hitches a trailer to a car with a joint and draws the two hitch points together by shrinking the
 * joint's linear limit step by step. ConnectVehicle sets the car, the joint, the lamps and the
 * support leg's target; FixedUpdate then moves the leg, shrinks the limit and sets the wheels'
 * torque and brakes. The stored joint id links the two: an id that is set but no longer valid in
 * the physics world means the joint broke.
 */
#include "vehicle/trailer/TrailerController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/World.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

namespace ph = engine::physics;

constexpr float kHitchSnapMetres = 0.01f;
constexpr float kRollingTorque = 1e-7f;  // keeps the free wheels awake without driving them
constexpr float kLegSpeed = 1.0f;        // metres per second

}  // namespace

void ConfigurableJointConfig::Fields(engine::FieldList& field) {
    field("Axis", Axis);
    field("XMotion", XMotion);
    field("YMotion", YMotion);
    field("ZMotion", ZMotion);
    field("AngularXMotion", AngularXMotion);
    field("AngularYMotion", AngularYMotion);
    field("AngularZMotion", AngularZMotion);
    field("HighAngularXLimit", HighAngularXLimit);
    field("LowAngularXLimit", LowAngularXLimit);
    field("AngularYLimit", AngularYLimit);
    field("AngularZLimit", AngularZLimit);
    field("BrakeForce", BrakeForce);
    field("BreakTorque", BreakTorque);
}

void TrailerController::Fields(engine::FieldList& field) {
    VehicleController::Fields(field);
    field("TrailerConnectorPosition", TrailerConnectorPosition);
    field("TrailerSupportObject", TrailerSupportObject);
    field("ConnectedSupportPosition", ConnectedSupportPosition);
    field("DisconnectedSupportPosition", DisconnectedSupportPosition);
    field("ConnectSpeed", ConnectSpeed);
    field("JointConfig", JointConfig);
    field("CarLighting", CarLighting);
}

void TrailerController::Awake() {
    VehicleController::Awake();
    if (!TrailerSupportObject) {
        engine::LogError("[{}] trailer without TrailerSupportObject", GetObject().name);
        return;
    }
    // Only the leg's movement depends on this flag; hitching and the wheels work without it.
    _configured = true;
    SupportTargetPos = DisconnectedSupportPosition;
    if (!CarLighting) CarLighting = GetObject().GetComponent<Tovr::CarLighting>();
}

void TrailerController::OnDestroy() {
    DestroyJoint();
    VehicleController::OnDestroy();
}

// The hitch is made in the physics world itself: its two anchors sit on two
// different points (the car's and the trailer's hitch), which the joint
// component, anchored where the bodies stand, cannot express.
bool TrailerController::HasJoint() const {
    auto* system = engine::PhysicsSystem::Get();
    return system && !_joint.IsNull() && system->Physics().IsValid(_joint);
}

void TrailerController::DestroyJoint() {
    if (HasJoint()) engine::PhysicsSystem::Get()->Physics().DestroyJoint(_joint);
    // Clearing the id marks the release as deliberate, so FixedUpdate does not take it for a
    // break.
    _joint = {};
}

void TrailerController::ConnectVehicle(CarController* car) {
    // Read before _car is overwritten, because the old car's lamps still have to let go of the
    // trailer's.
    CarController* previous = _car.Get();
    _car = car;
    DestroyJoint();
    Tovr::CarLighting* own = CarLighting.Get();
    // The old car is dealt with before the new one, so hitching to the same car again ends with
    // its lamps linked, not cleared.
    if (previous) {
        if (auto* lighting = previous->GetObject().GetComponent<Tovr::CarLighting>())
            lighting->AdditionalLighting = nullptr;
        if (own) own->SwithOffAllLights();
    }
    if (car) {
        CreateJoint(*car);
        // The car's lamps drive the trailer's from now on.
        if (auto* lighting = car->GetObject().GetComponent<Tovr::CarLighting>())
            lighting->AdditionalLighting = own;
    }
    // Only the target changes here; FixedUpdate walks the leg there at kLegSpeed.
    SupportTargetPos = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

void TrailerController::CreateJoint(CarController& car) {
    auto* rb = RB();
    auto* carBody = car.RB();
    auto* system = engine::PhysicsSystem::Get();
    // Returning here leaves _car set without a joint, so the wheels follow the car's gear and
    // brake with no pull-in phase.
    if (!system || !rb || !carBody || !rb->HasBody() || !carBody->HasBody() ||
        !TrailerConnectorPosition || !car.TrailerConnectorPosition)
        return;
    const glm::vec3 ownHitch = TrailerConnectorPosition->transform.Position();
    const glm::vec3 carHitch = car.TrailerConnectorPosition->transform.Position();
    ph::ConfigurableJointDesc desc;
    desc.link.body = rb->Body();
    desc.link.connected = carBody->Body();
    // Each anchor is stored in its own body's space, so both are worked out before the trailer is
    // turned below.
    desc.link.anchor = GetTransform().InverseTransformPoint(ownHitch);
    desc.link.connectedAnchor = car.GetTransform().InverseTransformPoint(carHitch);
    const ConfigurableJointConfig& c = JointConfig;
    // BrakeForce is the load at which the joint gives way; it has no part in the wheel brakes.
    desc.link.breakForce = c.BrakeForce;
    desc.link.breakTorque = c.BreakTorque;
    desc.axis = c.Axis;
    // Makes the joint's Y run fore and aft, the one linear direction the default set-up leaves
    // limited instead of locked.
    desc.secondaryAxis = {0.0f, 0.0f, 1.0f};
    desc.xMotion = c.XMotion;
    desc.yMotion = c.YMotion;
    desc.zMotion = c.ZMotion;
    desc.angularXMotion = c.AngularXMotion;
    desc.angularYMotion = c.AngularYMotion;
    desc.angularZMotion = c.AngularZMotion;
    desc.lowAngularXLimit = c.LowAngularXLimit;
    desc.highAngularXLimit = c.HighAngularXLimit;
    desc.angularYLimit = c.AngularYLimit;
    desc.angularZLimit = c.AngularZLimit;
    // Starts at the present gap, for FixedUpdate to shrink: hitches 1.5 m apart begin with a limit
    // of 1.5.
    _linearLimit = glm::distance(ownHitch, carHitch);
    desc.linearLimit = _linearLimit;
    desc.linearLimitSpring = 1e7f;
    // The joint rests in the attitude the bodies have when it is made: made
    // square to the car, so its angle limits are measured from the car's heading.
    const glm::vec3 position = rb->Position();
    const glm::quat rotation = rb->Rotation();
    rb->SetPose(position, carBody->Rotation());
    _joint = system->Physics().CreateConfigurable(desc);
    // Puts the real attitude back once the joint has its rest frame. A trailer standing 10 degrees
    // off the car thus starts at 10 degrees of joint angle, not at zero.
    rb->SetPose(position, rotation);
}

void TrailerController::FixedUpdate() {
    VehicleController::FixedUpdate();
    const float dt = engine::Time::kFixedDeltaTime;
    if (_configured && TrailerSupportObject) {
        auto& leg = TrailerSupportObject->transform;
        const glm::vec3 gap = SupportTargetPos - leg.localPosition;
        // The length is squared, so 1e-10 stands for 0.01 mm; closer than that the leg has arrived
        // and its transform is left alone.
        if (glm::dot(gap, gap) >= 1e-10f)
            leg.localPosition =
                engine::MoveTowards(leg.localPosition, SupportTargetPos, kLegSpeed * dt);
    }
    const bool joined = HasJoint();
    // Clearing the id before calling the car keeps this branch from running again on the next
    // step.
    if (!joined && _joint.generation != 0 && _car) {
        _joint = {};
        _car->TryConnectDisconnectTrailer();  // the joint broke: the car lets go
    } else if (joined && !_car) {
        DestroyJoint();
    }
    // These values stay when there is no car: no drive and full brake, which holds a parked
    // trailer.
    float motor = 0.0f, brake = 1.0f;
    // The joint is checked again because the branch above may just have destroyed it.
    if (HasJoint() && _linearLimit > 0.0f) {
        // Takes a share of what is left, so the limit alone would never reach zero; the snap below
        // ends it. With ConnectSpeed 2 and a step of 0.02 s, 4% goes each step, and a 1 m gap
        // snaps shut after 113 steps. The clamp keeps a large ConnectSpeed from making the limit
        // negative.
        _linearLimit -= _linearLimit * engine::Clamp01(ConnectSpeed * dt);
        if (_linearLimit < kHitchSnapMetres) _linearLimit = 0.0f;
        engine::PhysicsSystem::Get()->Physics().SetLinearLimit(_joint, _linearLimit);
        motor = kRollingTorque;
        // Brakes stay off during the pull-in so that the trailer can roll towards the car.
        brake = 0.0f;
    } else if (_car) {
        motor = _car->CurrentGear() == 0 ? 0.0f : kRollingTorque;
        brake = _car->CurrentBrake;
    }
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        wheel->SetMotorTorque(motor, true);
        // The brake value is a share of each wheel's own maximum, so wheels with different limits
        // brake in proportion.
        wheel->SetBrakeTarget(brake * wheel->MaxBrakeTorque);
    }
}

}  // namespace Tovr
