// The one cast under each wheel in a step: a ray, or a sphere swept down
// the suspension, against every solid body the wheel's body collides with.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include <algorithm>

namespace engine::physics {

namespace {

constexpr float kSteepestGround = 0.05f;  // cos of the angle past which a hit is a wall

// Passes the solid bodies that the wheel's own body collides with, for either
// kind of cast.
template <class ClosestResult>
struct WheelFilter : ClosestResult {
    WheelFilter(const WorldData& data, const BodySlot& self, int index, btVector3 from,
                btVector3 to)
        : ClosestResult(from, to), data(data), self(self), index(index) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const int other =
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
        if (other < 0 || other == index) return false;
        const BodySlot& slot = data.bodies[other];
        return slot.alive && !slot.doomed && !slot.trigger &&
               data.layers.Collides(self.layer, slot.layer);
    }

    const WorldData& data;
    const BodySlot& self;
    int index;
};

}  // namespace

WheelGround CastWheel(WorldData& data, const BodySlot& slot, int index, const WheelSettings& s,
                      glm::vec3 mount, glm::vec3 up) {
    const float travel = std::max(0.0f, s.suspensionDistance);
    WheelGround cast;
    const btCollisionObject* object = nullptr;
    if (s.cast == WheelCast::Ray) {
        const btVector3 from = ToBt<btVector3>(mount);
        const btVector3 to = ToBt<btVector3>(mount - up * (travel + s.radius));
        WheelFilter<btCollisionWorld::ClosestRayResultCallback> filter(data, slot, index, from, to);
        // The default ray test against convex shapes is off by centimetres.
        filter.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        data.world->rayTest(from, to, filter);
        if (!filter.hasHit()) return cast;
        object = filter.m_collisionObject;
        cast.extension = filter.m_closestHitFraction * (travel + s.radius) - s.radius;
        cast.point = FromBt(filter.m_hitPointWorld);
        cast.normal = glm::normalize(FromBt(filter.m_hitNormalWorld));
    } else {
        // Start one radius higher, so that ground above full compression is found.
        btSphereShape sphere(s.radius);
        const btTransform from(btQuaternion::getIdentity(), ToBt<btVector3>(mount + up * s.radius));
        const btTransform to(btQuaternion::getIdentity(), ToBt<btVector3>(mount - up * travel));
        WheelFilter<btCollisionWorld::ClosestConvexResultCallback> filter(
            data, slot, index, from.getOrigin(), to.getOrigin());
        data.world->convexSweepTest(&sphere, from, to, filter);
        if (!filter.hasHit()) return cast;
        object = filter.m_hitCollisionObject;
        cast.extension = filter.m_closestHitFraction * (travel + s.radius) - s.radius;
        cast.point = FromBt(filter.m_hitPointWorld);
        cast.normal = glm::normalize(FromBt(filter.m_hitNormalWorld));
    }
    if (glm::dot(cast.normal, up) < kSteepestGround) return cast;
    cast.hit = true;
    cast.body = object->getUserIndex();
    return cast;
}

}  // namespace engine::physics
