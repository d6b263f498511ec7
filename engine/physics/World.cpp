#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

namespace engine::physics {

/// Bullet's dispatcher, also asking the layer matrix whether two bodies meet,
/// so that a change of layer takes effect without rebuilding pairs.
class LayerDispatcher : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* configuration, const WorldData& data)
        : btCollisionDispatcher(configuration), data_(data) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        const int ia = a->getUserIndex(), ib = b->getUserIndex();
        if (ia < 0 || ib < 0) return true;
        return data_.layers.Collides(data_.bodies[ia].layer, data_.bodies[ib].layer);
    }

private:
    const WorldData& data_;
};

/// Which pairs the broadphase keeps: never two static bodies, nor a static
/// body and a trigger that stands on its own; two bodies
/// that are not dynamic only when one of them is a trigger, so that a
/// trigger carried by a kinematic body still reports what it meets.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->isStaticObject() && b->isStaticObject()) return false;
        // A trigger on its own (a checkpoint, a stop line) has nothing to learn
        // from the ground and the walls it stands in.
        if ((a->isStaticObject() && b->getUserIndex2() == kSkipsStatic) ||
            (b->isStaticObject() && a->getUserIndex2() == kSkipsStatic))
            return false;
        if (!a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject()) return true;
        return !a->hasContactResponse() || !b->hasContactResponse();
    }
};

namespace {

constexpr float kGravity = -9.81f;  // metres per second squared

// Bends contact normals on a triangle mesh's inner edges back to the face
// normal, so that a body sliding across a seam is not thrown up by it.
bool CorrectInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int part0,
                          int index0, const btCollisionObjectWrapper* wrap1, int part1,
                          int index1) {
    btAdjustInternalEdgeContacts(cp, wrap1, wrap0, part1, index1);
    btAdjustInternalEdgeContacts(cp, wrap0, wrap1, part0, index0);
    return false;
}

// Kinematic bodies are placed at their target and given the velocity that
// gets them there, so that contacts see them move.
void PrepareBodies(WorldData& data) {
    for (BodySlot& slot : data.bodies) {
        if (!slot.alive || slot.type == BodyType::Static) continue;
        btRigidBody& body = *slot.body;
        const btTransform& t = body.getCenterOfMassTransform();
        slot.preCom = {FromBt(t.getOrigin()), QuatFromBt(t.getRotation())};
        slot.preLinear = FromBt(body.getLinearVelocity());
        slot.preAngular = FromBt(body.getAngularVelocity());
        if (slot.type != BodyType::Kinematic || !slot.hasKinematicTarget) continue;
        slot.hasKinematicTarget = false;
        const glm::vec3 com = slot.kinematicTarget.TransformPoint(slot.comFrame.position);
        const glm::quat rotation = slot.kinematicTarget.rotation * slot.comFrame.rotation;
        glm::quat turn = rotation * glm::inverse(slot.preCom.rotation);
        if (turn.w < 0.0f) turn = -turn;
        const float angle = 2.0f * std::acos(std::min(1.0f, turn.w));
        const glm::vec3 axis = glm::vec3(turn.x, turn.y, turn.z);
        const float axisLength = glm::length(axis);
        const glm::vec3 spin =
            axisLength > 1e-6f ? axis / axisLength * (angle / kStepSeconds) : glm::vec3(0.0f);
        body.setLinearVelocity(ToBt<btVector3>((com - slot.preCom.position) / kStepSeconds));
        body.setAngularVelocity(ToBt<btVector3>(spin));
        btTransform target(QuatToBt<btQuaternion>(rotation), ToBt<btVector3>(com));
        body.setWorldTransform(target);
        body.setInterpolationWorldTransform(target);
        data.world->updateSingleAabb(&body);
    }
}

}  // namespace

WorldData::WorldData() {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<LayerDispatcher>(configuration.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    pairFilter = std::make_unique<PairFilter>();
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), configuration.get());
    world->setGravity(btVector3(0, kGravity, 0));
    world->setForceUpdateAllAabbs(false);
    gContactAddedCallback = CorrectInternalEdges;
}

WorldData::~WorldData() {
    for (uint32_t i = 0; i < joints.size(); ++i)
        if (joints[i].alive) ReleaseJoint(*this, i);
    for (uint32_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].alive) ReleaseBody(*this, i);
}

BodySlot* WorldData::Find(BodyId id) {
    if (id.IsNull() || id.index >= bodies.size()) return nullptr;
    BodySlot& slot = bodies[id.index];
    return slot.alive && !slot.doomed && slot.generation == id.generation ? &slot : nullptr;
}

const BodySlot* WorldData::Find(BodyId id) const {
    return const_cast<WorldData*>(this)->Find(id);
}

JointSlot* WorldData::Find(JointId id) {
    if (id.IsNull() || id.index >= joints.size()) return nullptr;
    JointSlot& slot = joints[id.index];
    return slot.alive && !slot.doomed && slot.generation == id.generation ? &slot : nullptr;
}

World::World() : data_(std::make_unique<WorldData>()) {}
World::~World() = default;

LayerTable& World::Layers() {
    return data_->layers;
}

void World::SetGravity(glm::vec3 gravity) {
    data_->world->setGravity(ToBt<btVector3>(gravity));
    for (BodySlot& slot : data_->bodies)
        if (slot.alive && slot.useGravity) slot.body->setGravity(ToBt<btVector3>(gravity));
}

glm::vec3 World::Gravity() const {
    return FromBt(data_->world->getGravity());
}

void World::Step() {
    WorldData& data = *data_;
    if (data.stepping) return LogError("[Physics] a step was asked for inside a step");
    data.stepping = true;
    PrepareBodies(data);
    StepWheels(data, kStepSeconds);
    data.world->stepSimulation(kStepSeconds, 0, kStepSeconds);
    SweepContinuousBodies(data);
    CheckJointBreaks(data);
    ReportContacts(data);
    data.stepping = false;
}

void World::SetContactListener(std::function<void(const ContactEvent&)> listener) {
    data_->onContact = std::move(listener);
}

void World::SetTriggerListener(std::function<void(const TriggerEvent&)> listener) {
    data_->onTrigger = std::move(listener);
}

void World::SetJointBreakListener(std::function<void(const JointBreakEvent&)> listener) {
    data_->onJointBreak = std::move(listener);
}

}  // namespace engine::physics
