#pragma once
// A trailer that a car hitches with a joint: it pulls its hitch in, rolls and
// brakes with the car, lowers and raises its support leg, and releases itself
// when the joint breaks.

#include "engine/physics/PhysicsTypes.h"
#include "vehicle/core/VehicleController.h"

namespace Tovr {

class CarController;

class TrailerController : public VehicleController {
public:
    engine::Handle<engine::Object> TrailerConnectorPosition;
    engine::Handle<engine::Object> TrailerSupportObject;
    glm::vec3 ConnectedSupportPosition{0.0f}, DisconnectedSupportPosition{0.0f};
    float ConnectSpeed = 2.0f;
    float BreakForce = 5e6f, BreakTorque = 5e6f;
    float AngularYLimit = 20.0f, AngularZLimit = 13.0f, AngularXLimit = 100.0f;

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
