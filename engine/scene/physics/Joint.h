#pragma once
// Joints between the rigidbody of this object and another (or the world).
// A joint with finite break limits breaks under load and says so once.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/physics/Joints.h"

namespace engine {

class Rigidbody;

class Joint : public Component {
public:
    Handle<Rigidbody> ConnectedBody;  // none: the world
    glm::vec3 Anchor{0.0f};           // local to this object
    float BreakForce = std::numeric_limits<float>::infinity();
    float BreakTorque = std::numeric_limits<float>::infinity();
    bool EnableCollision = false;

    /// Raised once with the force that broke the joint; the component then goes.
    Event<float> onJointBreak;

    physics::JointId Id() const { return joint_; }
    bool Broken() const { return broken_; }

protected:
    void JointFields(FieldList& field) {
        field("ConnectedBody", ConnectedBody);
        field("Anchor", Anchor);
        field("BreakForce", BreakForce);
        field("BreakTorque", BreakTorque);
        field("EnableCollision", EnableCollision);
    }
    physics::JointLink Link(Rigidbody& body) const;
    virtual physics::JointId Create(Rigidbody& body) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    physics::JointId joint_;
    bool broken_ = false;
};

class FixedJoint : public Joint {
public:
    void Fields(FieldList& field) override { JointFields(field); }

protected:
    physics::JointId Create(Rigidbody& body) override;
};

class HingeJoint : public Joint {
public:
    glm::vec3 Axis{1, 0, 0};
    bool UseLimits = false;
    float MinAngle = 0, MaxAngle = 0;  // degrees
    bool UseSpring = false;
    float Spring = 0, Damper = 0, TargetAngle = 0;
    void Fields(FieldList& field) override {
        JointFields(field);
        field("Axis", Axis);
        field("UseLimits", UseLimits);
        field("MinAngle", MinAngle);
        field("MaxAngle", MaxAngle);
        field("UseSpring", UseSpring);
        field("Spring", Spring);
        field("Damper", Damper);
        field("TargetAngle", TargetAngle);
    }
    float Angle() const;

protected:
    physics::JointId Create(Rigidbody& body) override;
};

class ConfigurableJoint : public Joint {
public:
    physics::ConfigurableJointDesc Settings;  // the link is filled in from the fields above
    void Fields(FieldList& field) override;

protected:
    physics::JointId Create(Rigidbody& body) override;
};

}  // namespace engine
