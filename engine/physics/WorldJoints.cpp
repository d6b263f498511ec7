// Hinge, fixed and configurable joints, all on Bullet's six-degree spring
// constraint, and tearing them when their break force or torque is passed.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <glm/gtc/constants.hpp>

namespace engine::physics {

namespace {

using Constraint = btGeneric6DofSpring2Constraint;

constexpr int kAngularX = 3;  // Bullet's axis numbers: 0-2 linear, 3-5 angular

btTransform ToTransform(const Pose& pose) {
    return btTransform(QuatToBt<btQuaternion>(pose.rotation), ToBt<btVector3>(pose.position));
}

// An orthonormal frame whose x is the axis and whose y is as near the
// secondary axis as it can be.
glm::quat AxisFrame(glm::vec3 axis, glm::vec3 secondary) {
    // An axis too short to normalize falls back to x, which avoids dividing by zero.
    glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    glm::vec3 y = secondary - x * glm::dot(secondary, x);
    // The secondary axis is parallel to the first, so nothing is left of it after the projection.
    // A hinge about (0, 1, 0) gets here: x.y is 1, so (0, 0, 1) is taken as y and the third axis
    // comes out as (1, 0, 0).
    if (glm::length(y) < 1e-4f) {
        y = std::fabs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        y = y - x * glm::dot(y, x);
    }
    y = glm::normalize(y);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

Constraint* Get(JointSlot& slot) {
    return static_cast<Constraint*>(slot.constraint.get());
}

}  // namespace

// Both frames meet where body a's anchor is now, or where the connected
// anchor says; the joint is at rest in the bodies' present attitude.
static JointId CreateJoint(WorldData& data, const JointLink& link, JointKind kind, glm::quat axes,
                           const std::function<void(Constraint&)>& configure) {
    BodySlot* a = data.Find(link.body);
    BodySlot* b = link.connected ? data.Find(link.connected) : nullptr;
    // A connected body that was named but no longer exists is an error, not a joint to the world;
    // only an empty connected id means the world.
    if (!a || (link.connected && !b) || a == b) {
        LogError("[Physics] a joint needs a body and a different connected body or none");
        return {};
    }
    btRigidBody& bodyA = *a->body;
    // With no second body, Bullet's shared fixed body stands in at the identity transform, so
    // frame B is then in world coordinates.
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    const btTransform comA = bodyA.getCenterOfMassTransform();
    const btTransform comB = b ? bodyB.getCenterOfMassTransform() : btTransform::getIdentity();
    // Bullet measures constraint frames from the centre of mass, while the link gives its anchor
    // in the body's own space. With a centre of mass at (0, 1, 0), unrotated, an anchor at (0,
    // 1.5, 0) becomes (0, 0.5, 0).
    const btTransform frameA =
        ToTransform(a->comFrame).inverse() * ToTransform({link.anchor, axes});
    const btTransform world = comA * frameA;
    // Expressing A's world frame in B's space makes the two frames coincide now, so the joint
    // starts with zero error. A given connected anchor replaces only the origin, and the solver
    // then pulls the anchors together.
    btTransform frameB = comB.inverse() * world;
    if (link.connectedAnchor) {
        const btVector3 anchor = ToBt<btVector3>(*link.connectedAnchor);
        frameB.setOrigin(b ? ToTransform(b->comFrame).inverse() * anchor : anchor);
    }
    auto constraint = std::make_unique<Constraint>(bodyA, bodyB, frameA, frameB);
    // Equal limits lock an axis. All six start locked, and configure opens only the ones its kind
    // of joint needs.
    for (int axis = 0; axis < 6; ++axis)
        constraint->setLimit(axis, 0, 0);
    configure(*constraint);

    uint32_t index;
    // A reused slot keeps the generation raised by ReleaseJoint, so ids of the joint that held it
    // before do not match the new one.
    if (!data.freeJoints.empty()) {
        index = data.freeJoints.back();
        data.freeJoints.pop_back();
    } else {
        index = uint32_t(data.joints.size());
        data.joints.emplace_back();
    }
    JointSlot& slot = data.joints[index];
    slot.alive = true;
    slot.doomed = false;
    slot.kind = kind;
    slot.a = link.body;
    slot.b = link.connected;
    slot.anchorOnA = FromBt(frameA.getOrigin());
    slot.breakForce = link.breakForce;
    slot.breakTorque = link.breakTorque;
    slot.user = link.user;
    // The constraint keeps only a raw pointer to the feedback, so the slot owns both and the
    // feedback has to live as long as the constraint. CheckJointBreaks reads it after the step.
    slot.feedback = std::make_unique<btJointFeedback>();
    constraint->setJointFeedback(slot.feedback.get());
    constraint->enableFeedback(true);
    slot.constraint = std::move(constraint);
    // Bullet's flag says whether to disable collisions between the linked bodies, hence the
    // negation.
    data.world->addConstraint(slot.constraint.get(), !link.collideConnected);
    // A sleeping body would not be solved, so the new joint would have no effect on it until
    // something else woke it.
    bodyA.activate(true);
    if (b) bodyB.activate(true);
    return {index, slot.generation};
}

// The hinge turns about the frame's x axis, which AxisFrame lays along desc.axis; the five other
// axes keep the lock set by CreateJoint. Angles arrive in degrees and Bullet takes radians.
JointId World::CreateHinge(const HingeJointDesc& desc) {
    const glm::quat axes = AxisFrame(desc.axis, glm::vec3(0, 1, 0));
    return CreateJoint(*data_, desc.link, JointKind::Hinge, axes, [&](Constraint& c) {
        const float rad = glm::pi<float>() / 180.0f;
        if (desc.useLimits) {
            c.setLimit(kAngularX, desc.minAngle * rad, desc.maxAngle * rad);
            c.setBounce(kAngularX, desc.bounciness);
        } else {
            // A lower limit above the upper one is Bullet's way of marking an axis as free.
            c.setLimit(kAngularX, 1, -1);
        }
        if (desc.useSpring) {
            c.enableSpring(kAngularX, true);
            c.setStiffness(kAngularX, desc.spring);
            c.setDamping(kAngularX, desc.damper);
            c.setEquilibriumPoint(kAngularX, desc.targetAngle * rad);
        }
    });
}

// Nothing is opened, so all six axes stay locked at the pose the bodies have when the joint is
// made.
JointId World::CreateFixed(const FixedJointDesc& desc) {
    return CreateJoint(*data_, desc.link, JointKind::Fixed, glm::quat(1, 0, 0, 0),
                       [](Constraint&) {});
}

// Each axis is set by its own motion: locked needs no call, free gets crossed limits, and limited
// gets a range. The linear axes follow the same frame as the angular ones, built from axis and
// secondaryAxis.
JointId World::CreateConfigurable(const ConfigurableJointDesc& desc) {
    const glm::quat axes = AxisFrame(desc.axis, desc.secondaryAxis);
    const JointId id =
        CreateJoint(*data_, desc.link, JointKind::Configurable, axes, [&](Constraint& c) {
            const float rad = glm::pi<float>() / 180.0f;
            const JointMotion linear[3] = {desc.xMotion, desc.yMotion, desc.zMotion};
            for (int i = 0; i < 3; ++i) {
                if (linear[i] == JointMotion::Free) c.setLimit(i, 1, -1);
                if (linear[i] != JointMotion::Limited) continue;
                c.setLimit(i, -desc.linearLimit, desc.linearLimit);
                if (desc.linearLimitSpring > 0.0f) {
                    // A limit spring eases the correction instead of snapping back.
                    const float hk = kStepSeconds * desc.linearLimitSpring;
                    // This is the share of the limit error corrected in each step. With hk = 2 and
                    // a damper of 6 it is 2 / 8 = 0.25; with no damper it is 1, the whole error at
                    // once.
                    c.setParam(BT_CONSTRAINT_STOP_ERP, hk / (hk + desc.linearLimitDamper), i);
                }
            }
            const JointMotion angular[3] = {desc.angularXMotion, desc.angularYMotion,
                                            desc.angularZMotion};
            // Only the x axis has separate low and high limits; y and z are symmetric about the
            // rest attitude.
            const float low[3] = {desc.lowAngularXLimit, -desc.angularYLimit, -desc.angularZLimit};
            const float high[3] = {desc.highAngularXLimit, desc.angularYLimit, desc.angularZLimit};
            for (int i = 0; i < 3; ++i) {
                const int axis = kAngularX + i;
                if (angular[i] == JointMotion::Free) c.setLimit(axis, 1, -1);
                if (angular[i] == JointMotion::Limited)
                    c.setLimit(axis, low[i] * rad, high[i] * rad);
                // The spring pulls toward angle 0, the attitude at creation. A locked axis has no
                // room to move, so it gets none.
                if (angular[i] != JointMotion::Locked && desc.angularSpring > 0.0f) {
                    c.enableSpring(axis, true);
                    c.setStiffness(axis, desc.angularSpring);
                    c.setDamping(axis, desc.angularDamper);
                    c.setEquilibriumPoint(axis, 0.0f);
                }
            }
        });
    // SetLinearLimit needs to know later which axes were limited, and the constraint's limits
    // alone do not record it. The lookup finds nothing when CreateJoint refused the link.
    if (JointSlot* slot = data_->Find(id)) {
        slot->linear[0] = desc.xMotion, slot->linear[1] = desc.yMotion,
        slot->linear[2] = desc.zMotion;
    }
    return id;
}

// Takes the joint out of the world first, since the world holds a raw pointer to the constraint,
// then frees it and recycles the slot. Bodies that still exist are woken, so one that was resting
// on the joint starts to move.
void ReleaseJoint(WorldData& data, uint32_t index) {
    JointSlot& slot = data.joints[index];
    data.world->removeConstraint(slot.constraint.get());
    if (BodySlot* a = data.Find(slot.a)) a->body->activate(true);
    if (BodySlot* b = data.Find(slot.b)) b->body->activate(true);
    slot.constraint.reset();
    slot.feedback.reset();
    slot.alive = false;
    slot.doomed = false;
    // Raising the generation makes every id handed out for this joint stale. A counter that wraps
    // to 0 goes on to 1.
    if (++slot.generation == 0) slot.generation = 1;
    data.freeJoints.push_back(index);
}

void World::DestroyJoint(JointId id) {
    WorldData& data = *data_;
    JointSlot* slot = data.Find(id);
    if (!slot) return;
    // Called from inside a report handler: the joint is only marked here, and ReleaseDoomed frees
    // it once all reports are out.
    if (data.dispatching) {
        slot->doomed = true;
        data.doomedJoints.push_back(id);
        return;
    }
    ReleaseJoint(data, id.index);
}

bool World::IsValid(JointId id) const {
    return data_->Find(id) != nullptr;
}

float World::HingeAngle(JointId id) const {
    JointSlot* slot = data_->Find(id);
    if (!slot) return 0.0f;
    Constraint* c = Get(*slot);
    // Bullet caches the joint angles, so they are recomputed from where the bodies are now.
    c->calculateTransforms();
    // getAngle counts the angular axes alone, so its 0 is the axis that the limit and spring calls
    // number as 3.
    return c->getAngle(0) * 180.0f / glm::pi<float>();
}

void World::SetHingeSpring(JointId id, float spring, float damper, float targetAngle) {
    JointSlot* slot = data_->Find(id);
    if (!slot) return;
    Constraint* c = Get(*slot);
    c->enableSpring(kAngularX, true);
    c->setStiffness(kAngularX, spring);
    c->setDamping(kAngularX, damper);
    c->setEquilibriumPoint(kAngularX, targetAngle * glm::pi<float>() / 180.0f);
    if (BodySlot* a = data_->Find(slot->a)) a->body->activate(true);
}

// Changes only the axes created as limited; locked and free ones keep their state. The body is
// woken because a tighter limit may have to move it.
void World::SetLinearLimit(JointId id, float limit) {
    JointSlot* slot = data_->Find(id);
    if (!slot) return;
    for (int i = 0; i < 3; ++i)
        if (slot->linear[i] == JointMotion::Limited) Get(*slot)->setLimit(i, -limit, limit);
    if (BodySlot* a = data_->Find(slot->a)) a->body->activate(true);
}

void World::SetBreakLimits(JointId id, float breakForce, float breakTorque) {
    if (JointSlot* slot = data_->Find(id)) {
        slot->breakForce = breakForce;
        slot->breakTorque = breakTorque;
    }
}

// Re-expresses joint frames after a body's centre of mass frame changes, so that anchors stay
// where they were on the body. oldToNew maps the old centre of mass space to the new one, and it
// is applied to whichever side of a joint the body is on.
void MoveJointFrames(WorldData& data, BodyId body, const btTransform& oldToNew) {
    for (JointSlot& slot : data.joints) {
        if (!slot.alive) continue;
        Constraint* c = Get(slot);
        if (slot.a == body) {
            const btTransform frame = oldToNew * c->getFrameOffsetA();
            c->setFrames(frame, c->getFrameOffsetB());
            // CheckJointBreaks takes its torque arm from this copy, so it has to follow the frame.
            slot.anchorOnA = FromBt(frame.getOrigin());
        }
        if (slot.b == body) c->setFrames(c->getFrameOffsetA(), oldToNew * c->getFrameOffsetB());
    }
}

// Compares what each joint bore in the step with its limits. The torque is
// taken about the anchor, not about body a's centre of mass.
void CheckJointBreaks(WorldData& data) {
    for (uint32_t i = 0; i < data.joints.size(); ++i) {
        JointSlot& slot = data.joints[i];
        if (!slot.alive || slot.doomed) continue;
        // A joint with two infinite limits cannot break, so it skips the arithmetic.
        if (std::isinf(slot.breakForce) && std::isinf(slot.breakTorque)) continue;
        const BodySlot* a = data.Find(slot.a);
        if (!a) continue;
        const btJointFeedback& fb = *slot.feedback;
        const btTransform& com = a->body->getCenterOfMassTransform();
        // The stored anchor is in body space, so the arm is turned into world axes to match the
        // feedback. With arm (2, 0, 0) and force (0, 10, 0) the cross product is (0, 0, 20); a
        // reported torque of (0, 0, 20) is then all leverage and leaves 0 at the anchor.
        const btVector3 arm = com.getBasis() * ToBt<btVector3>(slot.anchorOnA);
        const float force = fb.m_appliedForceBodyA.length();
        const float torque = (fb.m_appliedTorqueBodyA - arm.cross(fb.m_appliedForceBodyA)).length();
        // A load exactly at the limit holds; passing either limit breaks the joint.
        if (force <= slot.breakForce && torque <= slot.breakTorque) continue;
        // The event is recorded before the release, while the slot still has the generation its
        // owner knows. ReportContacts hands it out later, when the joint itself is already gone.
        data.brokenJoints.push_back({JointId{i, slot.generation}, slot.user, force, torque});
        ReleaseJoint(data, i);
    }
}

}  // namespace engine::physics
