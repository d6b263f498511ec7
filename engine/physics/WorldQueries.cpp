// Ray, sphere and overlap casts with layer masks and trigger handling.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include <algorithm>

namespace engine::physics {

namespace {

// Whether a cast may consider this object at all.
bool Passes(const WorldData& data, const QueryFilter& filter, const btCollisionObject* object) {
    const int index = object->getUserIndex();
    // Objects without a body slot, such as the probe used by Overlap, carry -1 and can never be
    // hit.
    if (index < 0) return false;
    const BodySlot& slot = data.bodies[index];
    // A body queued for destruction is hidden from queries at once, though its slot is freed only
    // after the reports.
    if (!slot.alive || slot.doomed) return false;
    if (filter.ignore && filter.ignore.index == uint32_t(index)) return false;
    if (slot.trigger && filter.triggers == QueryTriggers::Ignore) return false;
    // The layer is tested last; a mask that lacks the bit of the body's layer rejects it.
    return (filter.mask & LayerBit(slot.layer)) != 0;
}

// Which of the body's colliders a hit belongs to: the compound's child, when
// Bullet reports one; a lone collider is always 0.
int ColliderOf(const BodySlot& slot, const btCollisionWorld::LocalShapeInfo* info) {
    if (!slot.compound || !info) return 0;
    // For a compound, Bullet puts the child's index in the triangle field. Values outside the
    // collider list fall back to 0.
    const int child = info->m_triangleIndex;
    return child >= 0 && child < int(slot.colliders.size()) ? child : 0;
}

// The triangle index means something only for a lone mesh collider. In a compound the same field
// is read as a child index, so -1 is returned there, as it is for other shapes.
int TriangleOf(const BodySlot& slot, const btCollisionWorld::LocalShapeInfo* info) {
    if (!info || slot.compound || !slot.colliders[0].mesh) return -1;
    return info->m_triangleIndex;
}

// Builds the result shared by rays and sweeps. It uses the user index unchecked, which works
// because Passes has already turned down objects without one.
RayHit MakeHit(const WorldData& data, const btCollisionObject* object, const btVector3& point,
               const btVector3& normal, float distance,
               const btCollisionWorld::LocalShapeInfo* info) {
    const uint32_t index = uint32_t(object->getUserIndex());
    const BodySlot& slot = data.bodies[index];
    RayHit hit;
    hit.point = FromBt(point);
    hit.normal = glm::normalize(FromBt(normal));
    hit.distance = distance;
    hit.body = data.IdOf(index);
    hit.collider = ColliderOf(slot, info);
    hit.triangle = TriangleOf(slot, info);
    hit.user = slot.user;
    return hit;
}

// Receives Bullet's ray hits, either all of them or just the nearest so far. It holds references
// to the world data and the filter, so it must not outlive the call that made it.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const WorldData& data, const QueryFilter& filter, btVector3 from, btVector3 to,
                 bool all)
        : data(data), filter(filter), from(from), to(to), all(all) {
        // The default ray test against convex shapes drifts by centimetres on large boxes.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    // This replaces Bullet's own group and mask test, so the layer mask in the filter alone
    // decides which layers are seen.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(data, filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorld) override {
        const btCollisionObject* object = result.m_collisionObject;
        // Some shapes report the normal in the object's space; rotating it by the object's basis
        // makes every hit's normal a world one.
        const btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal
                          : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction runs from 0 at the start to 1 at the end, so 0.25 on a ray of 8 metres is a
        // hit at 2 metres.
        const float fraction = result.m_hitFraction;
        RayHit hit = MakeHit(data, object, from.lerp(to, fraction), normal,
                             fraction * (to - from).length(), result.m_localShapeInfo);
        // Returning the unchanged fraction leaves the ray at full length, so farther objects are
        // still reported. Hits are not merged by body: one body may appear several times.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Shortening the ray to this hit makes Bullet skip anything farther, so the one stored hit
        // is the nearest when the test ends.
        hits.assign(1, hit);
        m_collisionObject = object;
        m_closestHitFraction = fraction;
        return fraction;
    }

    const WorldData& data;
    const QueryFilter& filter;
    btVector3 from, to;
    bool all;
    std::vector<RayHit> hits;
};

// The counterpart of RayCollector for a moving shape. It needs only the length of the sweep,
// because Bullet supplies the hit point itself.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const WorldData& data, const QueryFilter& filter, float length, bool all)
        : data(data), filter(filter), length(length), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(data, filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorld) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const btVector3 normal =
            normalInWorld ? result.m_hitNormalLocal
                          : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        // The distance is how far the shape's centre travels before touching, not how far away the
        // touched point is. A sphere of radius 1 sent straight at a wall 5 metres off has distance
        // 4, while its hit point is at 5.
        RayHit hit = MakeHit(data, object, result.m_hitPointLocal, normal, fraction * length,
                             result.m_localShapeInfo);
        if (!all) {
            hits.assign(1, hit);
            m_closestHitFraction = fraction;
            return fraction;
        }
        // One hit for each body: its nearest.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const RayHit& h) { return h.body == hit.body; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
        // The sweep is not shortened, so bodies behind this one are found too.
        return m_closestHitFraction;
    }

    const WorldData& data;
    const QueryFilter& filter;
    float length;
    bool all;
    std::vector<RayHit> hits;
};

// Gathers the distinct bodies that a probe shape overlaps. Bullet calls it once per contact point,
// so the same body can come up many times.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const WorldData& data, const QueryFilter& filter)
        : data(data), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Passes(data, filter, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are near but still apart; only touching or penetrating
        // ones count as overlap.
        if (point.getDistance() > 0.0f) return 0;
        // The probe can be on either side of the pair, so the body is whichever object is not the
        // probe.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        const uint32_t index = uint32_t(other->getUserIndex());
        if (std::find(bodies.begin(), bodies.end(), index) == bodies.end()) bodies.push_back(index);
        return 0;
    }

    const WorldData& data;
    const QueryFilter& filter;
    const btCollisionObject* probe = nullptr;
    std::vector<uint32_t> bodies;
};

// Sorts the hits in place, nearest first, and copies as many as fit. The return value is the
// number written, not the number found: 5 hits and room for 3 give the nearest 3 and return 3.
// Equal distances keep the order in which they were found.
int CopyHits(std::vector<RayHit>& found, std::span<RayHit> out) {
    std::stable_sort(found.begin(), found.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    const size_t count = std::min(found.size(), out.size());
    std::copy_n(found.begin(), count, out.begin());
    return int(count);
}

// A vector too short to have a direction gives zero, which the casts test for and answer with no
// hits.
glm::vec3 Direction(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// Tests a temporary object that is never added to the world, so the query leaves the simulation as
// it was. Both overlap queries end here with their own shape.
int Overlap(const WorldData& data, btCollisionShape& shape, const btTransform& where,
            std::span<OverlapHit> out, const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(where);
    probe.setUserIndex(-1);
    OverlapCollector collector(data, filter);
    collector.probe = &probe;
    data.world->contactTest(&probe, collector);
    // Sorting by index makes the result independent of the order in which Bullet visits pairs.
    // When out is too small, the bodies with the lowest indices are the ones kept.
    std::sort(collector.bodies.begin(), collector.bodies.end());
    const size_t count = std::min(collector.bodies.size(), out.size());
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = collector.bodies[i];
        out[i] = {data.IdOf(index), data.bodies[index].user};
    }
    return int(count);
}

}  // namespace

// A buffer of one hit puts RaycastAll into its nearest-only mode, so this is cheaper than asking
// for all hits and taking the first.
std::optional<RayHit> World::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     const QueryFilter& filter) const {
    RayHit hit;
    if (RaycastAll(origin, direction, maxDistance, std::span<RayHit>(&hit, 1), filter) == 0)
        return std::nullopt;
    return hit;
}

int World::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                      std::span<RayHit> hits, const QueryFilter& filter) const {
    const glm::vec3 dir = Direction(direction);
    // An unusable direction, a length of zero or less, or no room for results gives 0 hits without
    // touching the world.
    if (dir == glm::vec3(0.0f) || maxDistance <= 0.0f || hits.empty()) return 0;
    const btVector3 from = ToBt<btVector3>(origin);
    const btVector3 to = ToBt<btVector3>(origin + dir * maxDistance);
    // The size of the caller's buffer picks the mode: one slot asks for the nearest hit, more than
    // one collects everything before sorting and cutting.
    RayCollector collector(*data_, filter, from, to, hits.size() > 1);
    data_->world->rayTest(from, to, collector);
    return CopyHits(collector.hits, hits);
}

std::optional<RayHit> World::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                        float maxDistance, const QueryFilter& filter) const {
    RayHit hit;
    if (SphereCastAll(origin, radius, direction, maxDistance, std::span<RayHit>(&hit, 1), filter) ==
        0)
        return std::nullopt;
    return hit;
}

// Works like RaycastAll with a sphere in place of the point, except that each body appears once,
// at its nearest hit. The direction is normalized, so maxDistance is the true length of the sweep.
int World::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                         std::span<RayHit> hits, const QueryFilter& filter) const {
    const glm::vec3 dir = Direction(direction);
    if (dir == glm::vec3(0.0f) || maxDistance <= 0.0f || radius <= 0.0f || hits.empty()) return 0;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt<btVector3>(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt<btVector3>(origin + dir * maxDistance));
    SweepCollector collector(*data_, filter, maxDistance, hits.size() > 1);
    data_->world->convexSweepTest(&sphere, from, to, collector);
    return CopyHits(collector.hits, hits);
}

int World::OverlapSphere(glm::vec3 center, float radius, std::span<OverlapHit> hits,
                         const QueryFilter& filter) const {
    if (radius <= 0.0f || hits.empty()) return 0;
    btSphereShape sphere(radius);
    return Overlap(*data_, sphere,
                   btTransform(btQuaternion::getIdentity(), ToBt<btVector3>(center)), hits, filter);
}

int World::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                      std::span<OverlapHit> hits, const QueryFilter& filter) const {
    if (hits.empty()) return 0;
    // Each half extent is raised to at least a millimetre, so a flat box such as (0, 2, 1) is
    // tested as (0.001, 2, 1) rather than refused.
    btBoxShape box(ToBt<btVector3>(glm::max(halfExtents, glm::vec3(1e-3f))));
    return Overlap(*data_, box,
                   btTransform(QuatToBt<btQuaternion>(rotation), ToBt<btVector3>(center)), hits,
                   filter);
}

}  // namespace engine::physics
