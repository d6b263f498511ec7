#pragma once
// Our wheel collider: a cast for each wheel and step, a spring and damper,
// a spinning wheel driven and braked by torques, and tyre grip from two
// friction curves. The world steps it; callers set torques and steering and
// read the ground hit.

#include "engine/physics/FrictionCurve.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::physics {

enum class WheelCast { Ray, Sphere };

/// The spring is relaxed at targetPosition of the travel (1 fully extended,
/// 0 fully compressed); the load then compresses it by load over spring.
struct SuspensionSpring {
    float spring = 35000.0f;  // newtons per metre
    float damper = 4500.0f;   // newton seconds per metre
    float targetPosition = 0.5f;
};

struct WheelSettings {
    glm::vec3 center{0.0f};              // body space: the wheel centre at full compression
    float radius = 0.5f;                 // metres; 0 takes the wheel out of play
    float mass = 20.0f;                  // kilograms, for the spin inertia
    float dampingRate = 0.25f;           // newton metre seconds per radian, against the spin
    float suspensionDistance = 0.3f;     // metres of travel below the centre
    float forceAppPointDistance = 0.0f;  // metres above the contact where tyre forces act
    SuspensionSpring spring;
    FrictionCurve forwardFriction = FrictionCurve::Forward();
    FrictionCurve sidewaysFriction = FrictionCurve::Sideways();
    WheelCast cast = WheelCast::Ray;
};

/// The ground under a wheel in the last step. Slips: forward is (spin speed -
/// ground speed) over the ground speed, sideways the slip angle in radians,
/// signed positive to the right; speeds below 1 m/s count as 1 m/s.
struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 forwardDir{0.0f};
    glm::vec3 sidewaysDir{0.0f};
    float force = 0.0f;  // suspension load, newtons
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    BodyId collider;
    uint64_t user = 0;
};

/// One wheel's settings, its inputs and what the last step found.
class WheelCollider {
public:
    WheelSettings settings;
    float motorTorque = 0.0f;  // newton metres, positive drives forward
    float brakeTorque = 0.0f;  // newton metres, at most this much against the spin
    float steerAngle = 0.0f;   // degrees about the body's up axis, positive to the right

    BodyId Body() const { return body_; }
    bool IsGrounded() const { return grounded_; }
    /// False, and the hit untouched, when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    const WheelHit& LastHit() const { return hit_; }
    float Rpm() const;
    float AngularVelocity() const { return omega_; }  // radians per second
    /// Metres below the centre, 0 at full compression.
    float SuspensionExtension() const { return extension_; }
    float SpinAngle() const { return spinAngle_; }  // radians

private:
    friend class WheelStepper;
    friend class World;
    BodyId body_;
    bool grounded_ = false;
    WheelHit hit_;
    float omega_ = 0.0f;
    float spinAngle_ = 0.0f;
    float extension_ = 0.0f;
    float forwardForce_ = 0.0f;  // warm start of the grip solve, newtons
    float sidewaysForce_ = 0.0f;
    float brakeForce_ = 0.0f;  // newton metres
};

}  // namespace engine::physics
