// Giving a living body new colliders or a new centre of mass. The Bullet
// body stays, so joints and wheels hold on; only its shape is swapped and
// its joints' frames follow the centre of mass.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

namespace engine::physics {

namespace {

void Reshape(WorldData& data, BodySlot& slot, BodyId id, const BodyDesc& desc, bool keepInertia) {
    btRigidBody& body = *slot.body;
    const Pose pose = OriginPose(slot);
    const btTransform oldCom = body.getCenterOfMassTransform();
    const btVector3 oldInertia = body.getLocalInertia();
    data.world->removeRigidBody(&body);
    const glm::vec3 inertia = BuildShape(slot, desc);
    body.setCollisionShape(ShapeOf(slot));
    if (slot.type == BodyType::Dynamic)
        body.setMassProps(slot.mass, keepInertia ? oldInertia : ToBt<btVector3>(inertia));
    body.setWorldTransform(ComTransform(slot, pose));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    SetMeshFlag(slot);
    data.world->addRigidBody(&body);
    body.updateInertiaTensor();
    if (slot.type != BodyType::Static) body.activate(true);
    MoveJointFrames(data, id, body.getCenterOfMassTransform().inverse() * oldCom);
}

BodyDesc Describe(const BodySlot& slot) {
    BodyDesc desc;
    desc.type = slot.type;
    desc.mass = slot.mass;
    if (slot.explicitCom) desc.centerOfMass = slot.comFrame.position;
    for (const ColliderSlot& c : slot.colliders) {
        desc.colliders.push_back(c.desc);
        if (c.mesh) {  // a mesh keeps its arrays in the mesh alone
            desc.colliders.back().points = c.mesh->vertices;
            desc.colliders.back().indices.assign(c.mesh->indices.begin(), c.mesh->indices.end());
        }
    }
    return desc;
}

}  // namespace

void World::SetCenterOfMass(BodyId id, glm::vec3 local) {
    BodySlot* slot = data_->Find(id);
    if (!slot) return LogError("[Physics] SetCenterOfMass on a body that is gone");
    if (slot->type != BodyType::Dynamic) return;
    BodyDesc desc = Describe(*slot);
    desc.centerOfMass = local;
    Reshape(*data_, *slot, id, desc, true);
}

void World::SetColliders(BodyId id, std::span<const Collider> colliders) {
    BodySlot* slot = data_->Find(id);
    if (!slot) return LogError("[Physics] SetColliders on a body that is gone");
    BodyDesc desc = Describe(*slot);
    desc.colliders.assign(colliders.begin(), colliders.end());
    Reshape(*data_, *slot, id, desc, false);
}

}  // namespace engine::physics
