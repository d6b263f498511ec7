// Creating, destroying and driving bodies.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr float kSleepLinearSpeed = 0.05f;   // metres per second
constexpr float kSleepAngularSpeed = 0.05f;  // radians per second

bool HasMeshShape(const BodySlot& slot) {
    return !slot.compound && slot.colliders[0].mesh;
}

void Configure(WorldData& data, BodySlot& slot, uint32_t index, const BodyDesc& desc) {
    btRigidBody& body = *slot.body;
    body.setUserIndex(int(index));
    int flags = body.getCollisionFlags();
    // Bullet marks every massless body static; a kinematic one is not.
    if (slot.type == BodyType::Kinematic)
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    if (slot.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    SetMeshFlag(slot);
    if (slot.type == BodyType::Kinematic || !desc.canSleep)
        body.setActivationState(DISABLE_DEACTIVATION);
    body.setDamping(desc.linearDamping, desc.angularDamping);
    body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    body.setFriction(desc.friction);
    body.setRestitution(desc.restitution);
    body.setWorldTransform(ComTransform(slot, desc.pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    if (slot.type == BodyType::Dynamic) {
        body.setLinearVelocity(ToBt<btVector3>(desc.linearVelocity));
        body.setAngularVelocity(ToBt<btVector3>(desc.angularVelocity));
    }
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is set here, per body
    data.world->addRigidBody(&body);
    slot.useGravity = desc.useGravity;
    body.setGravity(desc.useGravity ? data.world->getGravity() : btVector3(0, 0, 0));
}

}  // namespace

btTransform ComTransform(const BodySlot& slot, const Pose& pose) {
    return btTransform(QuatToBt<btQuaternion>(pose.rotation * slot.comFrame.rotation),
                       ToBt<btVector3>(pose.TransformPoint(slot.comFrame.position)));
}

Pose OriginPose(const BodySlot& slot) {
    const btTransform& t = slot.body->getCenterOfMassTransform();
    const glm::quat rotation = QuatFromBt(t.getRotation()) * glm::inverse(slot.comFrame.rotation);
    return {FromBt(t.getOrigin()) - rotation * slot.comFrame.position, rotation};
}

void SetMeshFlag(BodySlot& slot) {
    int flags = slot.body->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (HasMeshShape(slot)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    slot.body->setCollisionFlags(flags);
}

BodyId World::CreateBody(const BodyDesc& desc) {
    WorldData& data = *data_;
    uint32_t index;
    if (!data.freeBodies.empty()) {
        index = data.freeBodies.back();
        data.freeBodies.pop_back();
    } else {
        index = uint32_t(data.bodies.size());
        data.bodies.emplace_back();
    }
    BodySlot& slot = data.bodies[index];
    slot.alive = true;
    slot.doomed = false;
    slot.type = desc.type;
    slot.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    slot.trigger = desc.trigger;
    slot.continuous = desc.continuous && desc.type == BodyType::Dynamic;
    slot.user = desc.user;
    slot.hasKinematicTarget = false;
    slot.wheels.clear();
    slot.substeps = {};
    const glm::vec3 inertia = BuildShape(slot, desc);
    btRigidBody::btRigidBodyConstructionInfo info(slot.mass, nullptr, ShapeOf(slot),
                                                  ToBt<btVector3>(inertia));
    slot.body = std::make_unique<btRigidBody>(info);
    Configure(data, slot, index, desc);
    return {index, slot.generation};
}

void ReleaseBody(WorldData& data, uint32_t index) {
    BodySlot& slot = data.bodies[index];
    const BodyId id = data.IdOf(index);
    for (uint32_t j = 0; j < data.joints.size(); ++j) {
        const JointSlot& joint = data.joints[j];
        if (joint.alive && (joint.a == id || joint.b == id)) ReleaseJoint(data, j);
    }
    for (uint32_t w : slot.wheels) {
        WheelSlot& wheel = data.wheels[w];
        wheel.alive = false;
        if (++wheel.generation == 0) wheel.generation = 1;
        data.freeWheels.push_back(w);
    }
    slot.wheels.clear();
    data.world->removeRigidBody(slot.body.get());
    slot.body.reset();
    slot.compound.reset();
    slot.colliders.clear();
    slot.alive = false;
    slot.doomed = false;
    if (++slot.generation == 0) slot.generation = 1;
    std::erase_if(data.pairs, [&](const PairKey& p) { return p.a == index || p.b == index; });
    data.freeBodies.push_back(index);
}

void World::DestroyBody(BodyId id) {
    WorldData& data = *data_;
    BodySlot* slot = data.Find(id);
    if (!slot) return;
    if (data.dispatching) {
        slot->doomed = true;
        data.doomedBodies.push_back(id);
        return;
    }
    ReleaseBody(data, id.index);
}

bool World::IsValid(BodyId id) const {
    return data_->Find(id) != nullptr;
}

#define SKARVEL_BODY_OR(fallback)                                  \
    auto* slot = data_->Find(id);                                  \
    if (!slot) {                                                   \
        LogError("[Physics] {} on a body that is gone", __func__); \
        return fallback;                                           \
    }

BodyType World::Type(BodyId id) const {
    SKARVEL_BODY_OR(BodyType::Static);
    return slot->type;
}

uint64_t World::User(BodyId id) const {
    SKARVEL_BODY_OR(0);
    return slot->user;
}

Pose World::GetPose(BodyId id) const {
    SKARVEL_BODY_OR(Pose{});
    return OriginPose(*slot);
}

void World::SetPose(BodyId id, const Pose& pose) {
    SKARVEL_BODY_OR();
    slot->body->setWorldTransform(ComTransform(*slot, pose));
    slot->body->setInterpolationWorldTransform(slot->body->getWorldTransform());
    slot->hasKinematicTarget = false;
    data_->world->updateSingleAabb(slot->body.get());
    if (slot->type != BodyType::Static) slot->body->activate(true);
}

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
    return FromBt(
        body.getVelocityInLocalPoint(ToBt<btVector3>(worldPoint) - body.getCenterOfMassPosition()));
}

void World::AddForce(BodyId id, glm::vec3 force, ForceMode mode) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    AddForceAtPosition(id, force, FromBt(slot->body->getCenterOfMassPosition()), mode);
}

void World::AddForceAtPosition(BodyId id, glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    btRigidBody& body = *slot->body;
    const btVector3 rel = ToBt<btVector3>(worldPoint) - body.getCenterOfMassPosition();
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = ToBt<btVector3>(scaled ? force * slot->mass : force);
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
        t = invInertia.inverse() * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyTorque(t);
    } else {
        body.applyTorqueImpulse(t);
    }
    body.activate(true);
}

float World::Mass(BodyId id) const {
    SKARVEL_BODY_OR(0.0f);
    return slot->mass;
}

void World::SetMass(BodyId id, float mass) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic || mass <= 0.0f) return;
    btRigidBody& body = *slot->body;
    const btVector3 inertia = body.getLocalInertia() * (mass / slot->mass);
    slot->mass = mass;
    body.setMassProps(mass, inertia);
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

glm::vec3 World::Inertia(BodyId id) const {
    SKARVEL_BODY_OR(glm::vec3(0.0f));
    return FromBt(slot->body->getLocalInertia());
}

void World::SetInertia(BodyId id, glm::vec3 inertia) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
    slot->body->setMassProps(slot->mass, ToBt<btVector3>(inertia));
    slot->body->updateInertiaTensor();
}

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
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer == slot->layer) return;
    const bool sameMatrixRow =
        data_->layers.CollisionMask(layer) == data_->layers.CollisionMask(slot->layer);
    slot->layer = layer;
    // A layer that meets the same layers changes only what casts see, as
    // when a car hides from its own camera's cast; otherwise contacts cached
    // under the old layer would linger, so they go.
    if (sameMatrixRow) return;
    if (btBroadphaseProxy* proxy = slot->body->getBroadphaseHandle())
        data_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(
            proxy, data_->world->getDispatcher());
}

void World::SetUseGravity(BodyId id, bool useGravity) {
    SKARVEL_BODY_OR();
    slot->useGravity = useGravity;
    slot->body->setGravity(useGravity ? data_->world->getGravity() : btVector3(0, 0, 0));
    slot->body->activate(true);
}

bool World::IsTrigger(BodyId id) const {
    SKARVEL_BODY_OR(false);
    return slot->trigger;
}

void World::SetContinuous(BodyId id, bool continuous) {
    SKARVEL_BODY_OR();
    slot->continuous = continuous && slot->type == BodyType::Dynamic;
}

bool World::IsSleeping(BodyId id) const {
    SKARVEL_BODY_OR(false);
    return slot->type == BodyType::Dynamic && !slot->body->isActive();
}

void World::Sleep(BodyId id) {
    SKARVEL_BODY_OR();
    if (slot->type != BodyType::Dynamic) return;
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
    slot->body->getAabb(lo, hi);
    min = FromBt(lo), max = FromBt(hi);
}

int World::ColliderCount(BodyId id) const {
    SKARVEL_BODY_OR(0);
    return int(slot->colliders.size());
}

}  // namespace engine::physics
