// Where a body is and how it moves: poses, velocities, forces and impulses.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

namespace engine::physics {

Pose World::GetPose(BodyId id) const {
    SKARVEL_BODY_OR(Pose{});
    return OriginPose(*slot);
}

// Teleports the body and leaves its velocities as they were. Bullet places a body by its centre of
// mass, hence the conversion from the pose of the body's origin.
void World::SetPose(BodyId id, const Pose& pose) {
    SKARVEL_BODY_OR();
    slot->body->setWorldTransform(ComTransform(*slot, pose));
    // Without this the interpolation state would still hold the old place.
    slot->body->setInterpolationWorldTransform(slot->body->getWorldTransform());
    // A target left by an earlier MoveKinematic() must not pull the body away from its new pose.
    slot->hasKinematicTarget = false;
    // Refreshes the broadphase box now, so that casts made before the next step look for the body
    // in its new place.
    data_->world->updateSingleAabb(slot->body.get());
    if (slot->type != BodyType::Static) slot->body->activate(true);
}

// Only records the target and moves nothing yet; a second call before the target is used replaces
// the first. Bodies of the other types are teleported instead.
void World::MoveKinematic(BodyId id, const Pose& pose) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Kinematic) return SetPose(id, pose);
    slot->hasKinematicTarget = true;
    slot->kinematicTarget = pose;
}

glm::vec3 World::LinearVelocity(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return FromBt(slot->body->getLinearVelocity());
}

glm::vec3 World::AngularVelocity(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return FromBt(slot->body->getAngularVelocity());
}

void World::SetLinearVelocity(BodyId id, glm::vec3 velocity) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    slot->body->setLinearVelocity(ToBt<btVector3>(velocity));
    // Setting a zero velocity does not wake a sleeping body.
    if (glm::dot(velocity, velocity) > 0.0f) slot->body->activate(true);
}

void World::SetAngularVelocity(BodyId id, glm::vec3 velocity) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    slot->body->setAngularVelocity(ToBt<btVector3>(velocity));
    if (glm::dot(velocity, velocity) > 0.0f) slot->body->activate(true);
}

glm::vec3 World::VelocityAtPoint(BodyId id, glm::vec3 worldPoint) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    const btRigidBody& body = *slot->body;
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r. A body
    // spinning at 2 rad/s about y, sampled 3 m along x, adds (0, 0, -6) to its linear velocity.
    return FromBt(
        body.getVelocityInLocalPoint(ToBt<btVector3>(worldPoint) - body.getCenterOfMassPosition()));
}

void World::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    // Acting at the centre of mass makes the lever arm zero, so no spin results.
    AddForceAtPosition(id, force, FromBt(slot->body->getCenterOfMassPosition()), mode);
}

void World::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    btRigidBody& body = *slot->body;
    const btVector3 rel = ToBt<btVector3>(worldPoint) - body.getCenterOfMassPosition();
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass again, so multiplying here cancels it: a VelocityChange of 2 on a
    // 1200 kg body is an impulse of 2400 and adds 2 m/s.
    const btVector3 f = ToBt<btVector3>(scaled ? force * slot->mass : force);
    // Forces gather until the step integrates them; impulses change the velocity at once.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyForce(f, rel);
    } else {
        body.applyImpulse(f, rel);
    }
    body.activate(true);
}

void World::AddTorque(BodyId id, glm::vec3 torque, ForceMode mode) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    btRigidBody& body = *slot->body;
    btVector3 t = ToBt<btVector3>(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Take the inertia out: the world inverse inertia's inverse, axis by axis.
        const btMatrix3x3& invInertia = body.getInvInertiaTensorWorld();
        // With a moment of 5 about an axis, an acceleration of 2 becomes a torque of 10, which
        // Bullet turns back into 2. The tensor is in world axes, as the torque is.
        t = invInertia.inverse() * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyTorque(t);
    } else {
        body.applyTorqueImpulse(t);
    }
    // A sleeping body is not integrated, so a torque on it would otherwise be lost.
    body.activate(true);
}

}  // namespace engine::physics
