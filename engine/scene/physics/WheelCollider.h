#pragma once
// A wheel of the rigidbody above it: a cast each step, a suspension spring,
// spin with motor and brake torque, steering, and the forward and sideways
// friction curves. Positions are in the wheel object's parent body space.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Wheel.h"

namespace engine {

class Collider;
class Rigidbody;

struct WheelFrictionCurve {
    float extremumSlip = 0.4f, extremumValue = 1.0f;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    void Fields(FieldList& field) {
        field("extremumSlip", extremumSlip);
        field("extremumValue", extremumValue);
        field("asymptoteSlip", asymptoteSlip);
        field("asymptoteValue", asymptoteValue);
        field("stiffness", stiffness);
    }
    physics::FrictionCurve ToPhysics() const {
        return {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness};
    }
};

struct JointSpring {
    float spring = 35000.0f;  // newtons per metre
    float damper = 4500.0f;   // newton seconds per metre
    float targetPosition = 0.5f;
    void Fields(FieldList& field) {
        field("spring", spring);
        field("damper", damper);
        field("targetPosition", targetPosition);
    }
};

struct WheelHit {
    glm::vec3 point{0.0f}, normal{0.0f}, forwardDir{0.0f}, sidewaysDir{0.0f};
    float force = 0.0f;
    float forwardSlip = 0.0f, sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

class WheelCollider : public Component {
public:
    glm::vec3 Center{0.0f};
    float Radius = 0.35f;
    float WheelMass = 20.0f;
    float WheelDampingRate = 0.25f;
    float SuspensionDistance = 0.3f;
    float ForceAppPointDistance = 0.0f;
    JointSpring SuspensionSpring;
    WheelFrictionCurve ForwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve SidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Set by the drivetrain each step.
    float motorTorque = 0.0f;  // newton metres
    float brakeTorque = 0.0f;  // newton metres
    float steerAngle = 0.0f;   // degrees, positive to the right

    void Fields(FieldList& field) override {
        field("Center", Center);
        field("Radius", Radius);
        field("Mass", WheelMass);
        field("WheelDampingRate", WheelDampingRate);
        field("SuspensionDistance", SuspensionDistance);
        field("ForceAppPointDistance", ForceAppPointDistance);
        field("SuspensionSpring", SuspensionSpring);
        field("ForwardFriction", ForwardFriction);
        field("SidewaysFriction", SidewaysFriction);
    }

    bool IsGrounded() const;
    bool GetGroundHit(WheelHit& hit) const;
    float Rpm() const;
    /// The wheel's centre and rotation (steer and spin) in the world.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    Rigidbody* AttachedRigidbody() const;
    /// Applies edited fields (radius, springs, curves) to the running wheel.
    void ApplySettings();
    physics::WheelSettings Settings() const;

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;
    physics::WheelId wheel_;
};

}  // namespace engine
