// Continuous collision for fast bodies. Bullet sweeps only convex bodies, and
// a car's chassis is a compound, so each continuous body's convex parts are
// swept here from where the step began to where it ended; on a hit the body
// goes back to just inside the first surface, where the next step's contacts
// stop it with its full speed still on, so the impact is reported.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

namespace engine::physics {

namespace {

constexpr float kSweepFraction = 0.25f;  // sweep once a step moves this share of the body's size
constexpr float kInside = 0.01f;         // metres past the first touch, so contacts catch it
constexpr float kHeadOn = 0.1f;          // a hit counts when the motion points this much into it

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const WorldData& data, const BodySlot& self, uint32_t index, btVector3 from,
                btVector3 to)
        : ClosestConvexResultCallback(from, to),
          data(data),
          self(self),
          index(index),
          direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int other = object->getUserIndex();
        if (other < 0 || uint32_t(other) == index) return false;
        const BodySlot& slot = data.bodies[other];
        return slot.alive && !slot.trigger && data.layers.Collides(self.layer, slot.layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        btVector3 normal = normalInWorld
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     result.m_hitNormalLocal;
        // Sliding along a surface, or leaving it, is not a hit.
        if (normal.dot(direction) > -kHeadOn) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }

    const WorldData& data;
    const BodySlot& self;
    uint32_t index;
    btVector3 direction;
};

float SmallestSize(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::min(size.x(), std::min(size.y(), size.z()));
}

// The earliest fraction of the step's motion at which a convex part touches.
float FirstHit(WorldData& data, uint32_t index, const btTransform& from, const btTransform& to) {
    const BodySlot& slot = data.bodies[index];
    float first = 1.0f;
    auto sweep = [&](const btCollisionShape* shape, const btTransform& local) {
        if (!shape->isConvex()) return;
        SweepFilter filter(data, slot, index, (from * local).getOrigin(), (to * local).getOrigin());
        data.world->convexSweepTest(static_cast<const btConvexShape*>(shape), from * local,
                                    to * local, filter);
        if (filter.hasHit()) first = std::min(first, float(filter.m_closestHitFraction));
    };
    if (slot.compound) {
        for (int i = 0; i < slot.compound->getNumChildShapes(); ++i)
            sweep(slot.compound->getChildShape(i), slot.compound->getChildTransform(i));
    } else {
        sweep(ShapeOf(slot), btTransform::getIdentity());
    }
    return first;
}

}  // namespace

void SweepContinuousBodies(WorldData& data) {
    for (uint32_t index = 0; index < data.bodies.size(); ++index) {
        BodySlot& slot = data.bodies[index];
        if (!slot.alive || !slot.continuous || !slot.body->isActive()) continue;
        btRigidBody& body = *slot.body;
        const btTransform to = body.getCenterOfMassTransform();
        const btTransform from(QuatToBt<btQuaternion>(slot.preCom.rotation),
                               ToBt<btVector3>(slot.preCom.position));
        const btVector3 motion = to.getOrigin() - from.getOrigin();
        const float distance = motion.length();
        if (distance < kSweepFraction * SmallestSize(*ShapeOf(slot))) continue;
        const float hit = FirstHit(data, index, from, to);
        if (hit >= 1.0f) continue;
        const float fraction = std::min(1.0f, hit + kInside / distance);
        btTransform back(from.getRotation().slerp(to.getRotation(), fraction),
                         from.getOrigin() + motion * fraction);
        body.setWorldTransform(back);
        body.setInterpolationWorldTransform(back);
        data.world->updateSingleAabb(&body);
    }
}

}  // namespace engine::physics
