#pragma once
// The body of a road-graph vehicle: a rigidbody on wheel colliders, steered
// by the front wheels, braked by the rear ones, with a speed limit that its
// driver may lower from step to step and a down force that grows with speed.

#include <vector>

#include "driving/roadgraph/RoadGraphTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace TrafficSimulation {

class TrafficCarController : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> _rigidBody;
    // Front wheels have local z above 0, rear ones below; a wheel's visual is
    // its child 1 (child 0 when it has one child).
    std::vector<engine::Handle<engine::WheelCollider>> _wheels;
    DriveType _driveType = DriveType::RearWheelDrive;
    UnitType _unitType = UnitType::KMH;
    float _downForce = 100.0f;
    float _maxAngle = 30.0f;          // degrees of steer at full steering
    float _steeringLerp = 5.0f;       // per second
    float _steeringSpeedMax = 20.0f;  // speed limit while steering hard, in the unit
    float _maxTorque = 300.0f;        // newton metres at full throttle
    float _brakeTorque = 30000.0f;    // newton metres on each rear wheel
    float _minSpeed = 5.0f;
    bool _animateWheels = true;
    float maxSpeed = 50.0f;  // in the unit

    void Fields(engine::FieldList& field) override;

    void Move(float acceleration, float steering, float brake);

    float MinSpeed() const { return _minSpeed; }
    float MaxSteeringSpeed() const { return _steeringSpeedMax; }
    float CurrentSteering() const { return _currentSteering; }
    /// Metres per second times the unit factor gives the unit.
    float UnitFactor() const;
    float GetSpeedMS(float speedInUnit) const { return speedInUnit / UnitFactor(); }
    float GetSpeedUnit(float metresPerSecond) const { return metresPerSecond * UnitFactor(); }
    /// The body's speed in metres per second.
    float SpeedMS() const;

protected:
    void Awake() override;

private:
    float _currentSteering = 0.0f;
};

}  // namespace TrafficSimulation
