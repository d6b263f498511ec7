// Creating, destroying and driving bodies.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr float kSleepLinearSpeed = 0.05f;   // metres per second
constexpr float kSleepAngularSpeed = 0.05f;  // radians per second

// A slot without a compound must hold at least one collider, since the first is read unchecked.
bool HasMeshShape(const BodySlot& slot) {
    return !slot.compound && slot.colliders[0].mesh;
}

// Needs comFrame and the shape already built. Flags, user indices and transform are set before the
// body is added, because adding it creates the broadphase proxy whose pairs PairFilter judges from
// them.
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
    body.setUserIndex2(slot.trigger && !desc.meetsStatic ? kSkipsStatic : 0);
    SetMeshFlag(slot);
    // A sleeping kinematic body would ignore the targets that PrepareBodies hands it.
    if (slot.type == BodyType::Kinematic || !desc.canSleep)
        body.setActivationState(DISABLE_DEACTIVATION);
    body.setDamping(desc.linearDamping, desc.angularDamping);
    body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    body.setFriction(desc.friction);
    body.setRestitution(desc.restitution);
    body.setWorldTransform(ComTransform(slot, desc.pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    // A kinematic body gets its velocity from its target in PrepareBodies instead.
    if (slot.type == BodyType::Dynamic) {
        body.setLinearVelocity(ToBt<btVector3>(desc.linearVelocity));
        body.setAngularVelocity(ToBt<btVector3>(desc.angularVelocity));
    }
    // Without this flag, addRigidBody and the world's own setGravity would give gravity even to a
    // body that opted out.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is set here, per body
    data.world->addRigidBody(&body);
    slot.useGravity = desc.useGravity;
    body.setGravity(desc.useGravity ? data.world->getGravity() : btVector3(0, 0, 0));
}

}  // namespace

// With the centre of mass at (0, 1, 0) in body space, an origin at (10, 0, 0) turned 90 degrees
// about Z puts it at (9, 0, 0); OriginPose undoes this by taking the turned offset (-1, 0, 0) away
// again.
btTransform ComTransform(const BodySlot& slot, const Pose& pose) {
    return btTransform(QuatToBt<btQuaternion>(pose.rotation * slot.comFrame.rotation),
                       ToBt<btVector3>(pose.TransformPoint(slot.comFrame.position)));
}

Pose OriginPose(const BodySlot& slot) {
    const btTransform& t = slot.body->getCenterOfMassTransform();
    const glm::quat rotation = QuatFromBt(t.getRotation()) * glm::inverse(slot.comFrame.rotation);
    return {FromBt(t.getOrigin()) - rotation * slot.comFrame.position, rotation};
}

// Clears the flag before testing, so a body whose colliders change from a lone mesh to something
// else loses it. Bullet calls CorrectInternalEdges only for contacts where an object carries this
// flag.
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
    // Taken after emplace_back, which may move every slot.
    BodySlot& slot = data.bodies[index];
    slot.alive = true;
    slot.doomed = false;
    slot.type = desc.type;
    slot.layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    slot.trigger = desc.trigger;
    slot.continuous = desc.continuous && desc.type == BodyType::Dynamic;
    slot.user = desc.user;
    // A reused slot keeps its last owner's values, so a leftover target would drag the new body
    // there in the next step.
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

// Joints go first, while the body they refer to still exists; then the body leaves the world
// before it and its shapes are freed.
void ReleaseBody(WorldData& data, uint32_t index) {
    BodySlot& slot = data.bodies[index];
    // Read before the generation rises, or no joint would match.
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
    // Old ids stop matching here. The count wraps from 4294967295 to 1, skipping 0.
    if (++slot.generation == 0) slot.generation = 1;
    // Pairs hold bare indices without generations, so one left behind would be taken for the
    // slot's next owner.
    std::erase_if(data.pairs, [&](const PairKey& p) { return p.a == index || p.b == index; });
    data.freeBodies.push_back(index);
}

void World::DestroyBody(BodyId id) {
    WorldData& data = *data_;
    BodySlot* slot = data.Find(id);
    if (!slot) return;
    // Find hides a doomed slot at once, so a second call returns early and the id is queued only
    // once.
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

BodyType World::Type(BodyId id) const {
    SKARVEL_BODY_OR(BodyType::Static);
    return slot->type;
}

// Returns 0 for a body that is gone, which a live body may also carry; IsValid tells them apart
// without logging.
uint64_t World::User(BodyId id) const {
    SKARVEL_BODY_OR(0);
    return slot->user;
}

}  // namespace engine::physics
