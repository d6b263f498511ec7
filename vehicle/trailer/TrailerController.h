#pragma once
// A trailer that a car hitches with a joint: it pulls its hitch in, rolls and
// brakes with the car, lowers and raises its support leg, and releases itself
// when the joint breaks.

#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsTypes.h"
#include "vehicle/core/VehicleController.h"

namespace Tovr {

class CarController;
class CarLighting;

/// How the hitch joint lets the trailer move against the car. Linear X runs
/// along `Axis`, Y along the car's forward, Z across; the linear limit is the
/// hitch's pull-in distance.
struct ConfigurableJointConfig {
    glm::vec3 Axis{0.0f, 1.0f, 0.0f};
    engine::physics::JointMotion XMotion = engine::physics::JointMotion::Locked;
    engine::physics::JointMotion YMotion = engine::physics::JointMotion::Limited;
    engine::physics::JointMotion ZMotion = engine::physics::JointMotion::Locked;
    engine::physics::JointMotion AngularXMotion = engine::physics::JointMotion::Limited;
    engine::physics::JointMotion AngularYMotion = engine::physics::JointMotion::Limited;
    engine::physics::JointMotion AngularZMotion = engine::physics::JointMotion::Limited;
    float HighAngularXLimit = 100.0f, LowAngularXLimit = -100.0f;  // degrees
    float AngularYLimit = 20.0f, AngularZLimit = 13.0f;            // degrees
    float BrakeForce = 5e6f, BreakTorque = 5e6f;                   // newtons, newton metres

    void Fields(engine::FieldList& field);
};

class TrailerController : public VehicleController {
public:
    engine::Handle<engine::Object> TrailerConnectorPosition;
    engine::Handle<engine::Object> TrailerSupportObject;
    glm::vec3 ConnectedSupportPosition{0.0f}, DisconnectedSupportPosition{0.0f};
    float ConnectSpeed = 2.0f;
    ConfigurableJointConfig JointConfig;
    /// The trailer's own lamps, which the towing car drives; the one on its object when unset.
    engine::Handle<Tovr::CarLighting> CarLighting;

    void Fields(engine::FieldList& field) override;

    CarController* ConnectedToCar() const { return _car.Get(); }
    bool HasJoint() const;
    float LinearLimit() const { return _linearLimit; }
    glm::vec3 SupportTargetPos{0.0f};

    /// Hitches to the car, or with null releases the one it has.
    void ConnectVehicle(CarController* car);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CreateJoint(CarController& car);
    void DestroyJoint();

    engine::Handle<CarController> _car;
    engine::physics::JointId _joint;
    float _linearLimit = 0.0f;
    bool _configured = false;
};

}  // namespace Tovr
