// Reshaping a hull or a triangle mesh in place, as a deformed car body does.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::physics {

namespace {

// Overwrites the vertices first, because the refit and the edge pass both read the new positions
// through the shape. The triangles keep their indices; only points move.
void ReshapeMesh(ColliderSlot& collider, std::span<const glm::vec3> points) {
    MeshData& mesh = *collider.mesh;
    std::copy(points.begin(), points.end(), mesh.vertices.begin());
    // Bounds grow from the first point, not from zero, so a mesh far from its origin does not get
    // a box stretched back to it.
    glm::vec3 min(points[0]), max(points[0]);
    for (glm::vec3 p : points)
        min = glm::min(min, p), max = glm::max(max, p);
    auto& shape = static_cast<btBvhTriangleMeshShape&>(*collider.shape);
    // Refitting re-quantises the tree over the new bounds, grown a little.
    const glm::vec3 pad(0.01f);
    shape.refitTree(ToBt<btVector3>(min - pad), ToBt<btVector3>(max + pad));
    mesh.edges = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(&shape, mesh.edges.get());
}

void ReshapeHull(ColliderSlot& collider, std::span<const glm::vec3> points) {
    auto& hull = static_cast<btConvexHullShape&>(*collider.shape);
    // These are Bullet's own points before local scaling, so writing them leaves the shape's scale
    // in force.
    btVector3* stored = hull.getUnscaledPoints();
    for (size_t i = 0; i < points.size(); ++i)
        stored[i] = ToBt<btVector3>(points[i]);
    // The hull caches its local box, which would still enclose the old points without this.
    hull.recalcLocalAabb();
}

}  // namespace

// A rejected call changes nothing. An accepted one works outwards: points, shape, compound, world
// box, cached contacts, sleep state.
void World::SetColliderVertices(BodyId id, int index, std::span<const glm::vec3> points) {
    BodySlot* slot = data_->Find(id);
    if (!slot || index < 0 || index >= int(slot->colliders.size())) {
        return LogError("[Physics] no collider {} to reshape", index);
    }
    ColliderSlot& collider = slot->colliders[index];
    const bool mesh = collider.mesh != nullptr;
    const bool hull = !mesh && collider.shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
    const size_t count =
        mesh   ? collider.mesh->vertices.size()
        : hull ? size_t(static_cast<btConvexHullShape&>(*collider.shape).getNumPoints())
               : 0;
    if (!mesh && !hull) return LogError("[Physics] only hulls and meshes can be reshaped");
    // Both helpers write over existing storage without resizing it, so a hull of 8 points takes
    // exactly 8.
    if (points.size() != count) {
        return LogError("[Physics] a reshaped collider needs {} points, not {}", count,
                        points.size());
    }
    if (mesh) ReshapeMesh(collider, points);  // the mesh holds the only copy
    if (hull) {
        // A hull's points live in the description and in the shape, and both must agree.
        collider.desc.points.assign(points.begin(), points.end());
        ReshapeHull(collider, points);
    }
    // Setting the same transform again makes the compound recompute this child's box and its own.
    // Child and collider indices must match.
    if (slot->compound)
        slot->compound->updateChildTransform(index, slot->compound->getChildTransform(index), true);
    btRigidBody& body = *slot->body;
    data_->world->updateSingleAabb(&body);
    // Cached contacts refer to the old shape.
    if (btBroadphaseProxy* proxy = body.getBroadphaseHandle())
        data_->broadphase->getOverlappingPairCache()->cleanProxyFromPairs(
            proxy, data_->world->getDispatcher());
    if (slot->type != BodyType::Static) body.activate(true);
}

}  // namespace engine::physics
