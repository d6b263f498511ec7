/*
 * Turns joint components into joints of the physics world. Enabling one hands it to PhysicsSystem,
 * which calls Create once the rigidbody has a physics body; each Create copies the component's
 * fields into a descriptor, and Link fills the part common to all kinds. The fields are read at
 * creation, so a later edit has no effect until the joint is created again.
 */
#include "engine/scene/physics/Joint.h"

#include "engine/core/Object.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"

namespace engine {

// Id() can still be null after this: the joint is made later if the rigidbody has no body yet.
void Joint::OnEnable() {
    if (auto* system = PhysicsSystem::Get()) system->Attach(*this);
}

void Joint::OnDisable() {
    if (auto* system = PhysicsSystem::Get()) system->Detach(*this);
}

physics::JointLink Joint::Link(Rigidbody& body) const {
    physics::JointLink link;
    link.body = body.Body();
    // Stays at its default unless the other rigidbody already has a body to link to.
    if (ConnectedBody && ConnectedBody->HasBody()) link.connected = ConnectedBody->Body();
    link.anchor = Anchor;
    link.breakForce = BreakForce;
    link.breakTorque = BreakTorque;
    link.collideConnected = EnableCollision;
    return link;
}

physics::JointId FixedJoint::Create(Rigidbody& body) {
    physics::FixedJointDesc desc;
    desc.link = Link(body);
    // Get() is not checked: Create is called from PhysicsSystem::Attach, so a system is expected
    // to exist.
    return PhysicsSystem::Get()->Physics().CreateFixed(desc);
}

physics::JointId HingeJoint::Create(Rigidbody& body) {
    physics::HingeJointDesc desc;
    desc.link = Link(body);
    desc.axis = Axis;
    desc.useLimits = UseLimits;
    desc.minAngle = MinAngle;
    desc.maxAngle = MaxAngle;
    desc.useSpring = UseSpring;
    desc.spring = Spring;
    desc.damper = Damper;
    desc.targetAngle = TargetAngle;
    return PhysicsSystem::Get()->Physics().CreateHinge(desc);
}

// Zero is also the answer when there is no live joint, as before creation or after a break.
float HingeJoint::Angle() const {
    PhysicsSystem* system = PhysicsSystem::Get();
    return system && !Id().IsNull() && system->Physics().IsValid(Id())
               ? system->Physics().HingeAngle(Id())
               : 0.0f;
}

void ConfigurableJoint::Fields(FieldList& field) {
    JointFields(field);
    // The link is not listed, since Create overwrites it from the joint's own fields.
    auto& s = Settings;
    field("Axis", s.axis);
    field("SecondaryAxis", s.secondaryAxis);
    field("XMotion", s.xMotion);
    field("YMotion", s.yMotion);
    field("ZMotion", s.zMotion);
    field("AngularXMotion", s.angularXMotion);
    field("AngularYMotion", s.angularYMotion);
    field("AngularZMotion", s.angularZMotion);
    field("LinearLimit", s.linearLimit);
    field("LinearLimitSpring", s.linearLimitSpring);
    field("LinearLimitDamper", s.linearLimitDamper);
    field("LowAngularXLimit", s.lowAngularXLimit);
    field("HighAngularXLimit", s.highAngularXLimit);
    field("AngularYLimit", s.angularYLimit);
    field("AngularZLimit", s.angularZLimit);
    field("AngularSpring", s.angularSpring);
    field("AngularDamper", s.angularDamper);
}

physics::JointId ConfigurableJoint::Create(Rigidbody& body) {
    // A copy, so that Settings does not pick up body handles.
    physics::ConfigurableJointDesc desc = Settings;
    desc.link = Link(body);
    return PhysicsSystem::Get()->Physics().CreateConfigurable(desc);
}

}  // namespace engine
