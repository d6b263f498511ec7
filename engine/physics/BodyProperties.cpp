// A body's mass, inertia, damping, layer, gravity, sleep and bounds.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::physics {

// Static and kinematic bodies read 0, as BuildShape() stores it.
float World::Mass(BodyId id) const {
    SKARVEL_BODY_OR(0.0f);
    return slot->mass;
}

void World::SetMass(BodyId id, float mass) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic || mass <= 0.0f) return;
    btRigidBody& body = *slot->body;
    // Moments grow in step with mass, so going from 10 to 20 kg doubles them. The old slot->mass
    // is the divisor and must be read before the next line replaces it.
    const btVector3 inertia = body.getLocalInertia() * (mass / slot->mass);
    slot->mass = mass;
    body.setMassProps(mass, inertia);
    // setMassProps() changes the local moments only; the world tensor that AddTorque() reads has
    // to be rebuilt from them.
    body.updateInertiaTensor();
}

glm::vec3 World::CenterOfMass(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return slot->comFrame.position;
}

glm::vec3 World::WorldCenterOfMass(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return FromBt(slot->body->getCenterOfMassPosition());
}

// The moments lie along the axes of the centre-of-mass frame. For a lone collider those are the
// collider's own axes, which may be turned against the body's.
glm::vec3 World::Inertia(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return FromBt(slot->body->getLocalInertia());
}

// These moments survive SetCenterOfMass(), but SetColliders() computes new ones. Bullet takes a
// zero component as infinite resistance to turning about that axis.
void World::SetInertia(BodyId id, glm::vec3 inertia) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    slot->body->setMassProps(slot->mass, ToBt<btVector3>(inertia));
    slot->body->updateInertiaTensor();
}

// Bullet clamps both values to 0..1.
void World::SetDamping(BodyId id, float linear, float angular) {
    SKARVEL_BODY_OR();
    slot->body->setDamping(linear, angular);
}

void World::SetFriction(BodyId id, float friction) {
    SKARVEL_BODY_OR();
    slot->body->setFriction(friction);
}

int World::Layer(BodyId id) const {
    SKARVEL_BODY_OR(0);
    return slot->layer;
}

void World::SetLayer(BodyId id, int layer) {
    SKARVEL_BODY_OR();
    // Out-of-range layers move to the nearest valid one, so -3 becomes 0.
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer == slot->layer) return;
    // Compared before slot->layer changes, while the old layer is still known.
    const bool sameMatrixRow =
        data_->layers.CollisionMask(layer) == data_->layers.CollisionMask(slot->layer);
    slot->layer = layer;
    // A layer that meets the same layers changes only what casts see, as
    // when a car hides from its own camera's cast; otherwise contacts cached
    // under the old layer would linger, so they go.
    if (sameMatrixRow) return;
    // The proxy is null while the body is not in the world, and then there are no pairs to clear.
    if (btBroadphaseProxy* proxy = slot->body->getBroadphaseHandle())
        data_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(
            proxy, data_->world->getDispatcher());
}

void World::SetUseGravity(BodyId id, bool useGravity) {
    SKARVEL_BODY_OR();
    slot->useGravity = useGravity;
    slot->body->setGravity(useGravity ? data_->world->getGravity() : btVector3(0, 0, 0));
    // A body asleep in mid-air would otherwise not start to fall when gravity comes back.
    slot->body->activate(true);
}

bool World::IsTrigger(BodyId id) const {
    SKARVEL_BODY_OR(false);
    return slot->trigger;
}

void World::SetContinuous(BodyId id, bool continuous) {
    SKARVEL_BODY_OR();
    // Only dynamic bodies can be swept; for the others the request is stored as false.
    slot->continuous = continuous && slot->type == BodyType::Dynamic;
}

bool World::IsSleeping(BodyId id) const {
    SKARVEL_BODY_OR(false);
    // A body that Bullet has merely marked as ready to sleep still counts as awake.
    return slot->type == BodyType::Dynamic && !slot->body->isActive();
}

void World::Sleep(BodyId id) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    // Velocities go first, so that the body does not resume its old motion on waking. A body
    // barred from deactivation is stopped here but stays awake.
    slot->body->setLinearVelocity(btVector3(0, 0, 0));
    slot->body->setAngularVelocity(btVector3(0, 0, 0));
    if (slot->body->getActivationState() != DISABLE_DEACTIVATION)
        slot->body->setActivationState(ISLAND_SLEEPING);
}

void World::WakeUp(BodyId id) {
    SKARVEL_BODY_OR();
    if (slot->type == BodyType::Dynamic) slot->body->activate(true);
}

void World::Bounds(BodyId id, glm::vec3& min, glm::vec3& max) const {
    SKARVEL_BODY_OR();
    btVector3 lo, hi;
    // Computed from the shape at the current transform, so it is right straight after SetPose(),
    // without a step.
    slot->body->getAabb(lo, hi);
    min = FromBt(lo), max = FromBt(hi);
}

int World::ColliderCount(BodyId id) const {
    SKARVEL_BODY_OR(0);
    return int(slot->colliders.size());
}

}  // namespace engine::physics
