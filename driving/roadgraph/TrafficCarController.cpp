/*
 * Turns throttle, steering and brake into wheel angles and torques and holds the body under its
 * speed limit. Move does this in a fixed order: it eases the steering, sets up each wheel, caps
 * the velocity and then presses the body down. Limits are kept in the configured unit and
 * converted through UnitFactor, while the rigidbody works in metres per second.
 */
#include "driving/roadgraph/TrafficCarController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"

namespace TrafficSimulation {
namespace {
constexpr float kKmhPerMs = 3.6f;
constexpr float kMphPerMs = 2.237f;
}  // namespace

void TrafficCarController::Fields(engine::FieldList& field) {
    field("_rigidBody", _rigidBody);
    field("_wheels", _wheels);
    field("_driveType", _driveType);
    field("_unitType", _unitType);
    field("_downForce", _downForce);
    field("_maxAngle", _maxAngle);
    field("_steeringLerp", _steeringLerp);
    field("_steeringSpeedMax", _steeringSpeedMax);
    field("_maxTorque", _maxTorque);
    field("_brakeTorque", _brakeTorque);
    field("_minSpeed", _minSpeed);
    field("_animateWheels", _animateWheels);
    field("maxSpeed", maxSpeed);
}

void TrafficCarController::Awake() {
    if (!_rigidBody) _rigidBody = GetObject().GetComponent<engine::Rigidbody>();
}

float TrafficCarController::UnitFactor() const {
    return _unitType == UnitType::KMH ? kKmhPerMs : kMphPerMs;
}

float TrafficCarController::SpeedMS() const {
    return _rigidBody ? glm::length(_rigidBody->Velocity()) : 0.0f;
}

void TrafficCarController::Move(float acceleration, float steering, float brake) {
    const float dt = engine::Time::deltaTime;
    // Closes part of the gap to the wanted steering: at 5 per second and a step of 0.02 s, a tenth
    // of it. The clamp stops a step longer than 0.2 s from overshooting.
    _currentSteering += (steering - _currentSteering) * std::clamp(dt * _steeringLerp, 0.0f, 1.0f);
    const float steerAngle = _maxAngle * _currentSteering;
    const float motor = _maxTorque * acceleration;

    for (const auto& wheel : _wheels) {
        if (!wheel) continue;
        // A wheel at exactly z = 0 is neither front nor rear, so it gets no steering, braking or
        // motor torque.
        const bool front = wheel->GetTransform().localPosition.z > 0.0f;
        const bool rear = wheel->GetTransform().localPosition.z < 0.0f;
        if (front) wheel->steerAngle = steerAngle;
        // The brake is on or off: 0.1 brakes as hard as 1.
        if (rear) wheel->brakeTorque = brake > 0.0f ? _brakeTorque : 0.0f;
        const bool driven = (rear && _driveType != DriveType::FrontWheelDrive) ||
                            (front && _driveType != DriveType::RearWheelDrive);
        wheel->motorTorque = driven ? motor : 0.0f;
        if (_animateWheels) {
            const auto& children = wheel->GetObject().Children();
            if (!children.empty()) {
                engine::Object* visual = children.size() > 1 ? children[1] : children[0];
                glm::vec3 position;
                glm::quat rotation;
                wheel->GetWorldPose(position, rotation);
                visual->transform.SetPosition(position);
                visual->transform.SetRotation(rotation);
            }
        }
    }

    if (!_rigidBody) return;
    const glm::vec3 velocity = _rigidBody->Velocity();
    const float speed = glm::length(velocity);
    // The cap scales the whole velocity, vertical part included, and keeps its direction: 60 km/h
    // under a limit of 50 becomes 13.9 m/s. The test for a speed above 0 guards the division.
    if (GetSpeedUnit(speed) > maxSpeed && speed > 0.0f) {
        _rigidBody->SetVelocity(velocity / speed * GetSpeedMS(maxSpeed));
    }
    // Uses the speed measured before the cap; 10 m/s with the default 100 pushes with 1000 newtons
    // along the body's own down.
    _rigidBody->AddForce(-GetTransform().Up() * _downForce * speed);
}

}  // namespace TrafficSimulation
