// Turns a body's colliders into one Bullet shape, and finds the body's
// centre of mass and principal moments of inertia from them.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <glm/gtc/constants.hpp>

namespace engine::physics {

namespace {

constexpr float kHullMargin = 0.01f;  // metres; Bullet grows hulls by this
// Serves as the least length in metres, the least mass in kilograms and, squared, in the floor for
// the moments of inertia.
constexpr float kSmallestSize = 1e-3f;

// Bullet measures a capsule between the centres of its caps, not end to end. Height 2 with radius
// 0.5 gives 1; a height below the diameter gives 0, which leaves a sphere.
float CapsuleSpan(const Collider& c) {
    return std::max(0.0f, c.height - 2.0f * c.radius);
}

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<glm::vec3>& points) {
    if (points.empty()) {
        LogError("[Physics] a convex hull without points became a small sphere");
        return std::make_unique<btSphereShape>(kSmallestSize);
    }
    // The hull copies the points, so it does not depend on the collider's array afterwards.
    auto hull = std::make_unique<btConvexHullShape>(&points[0].x, int(points.size()),
                                                    int(sizeof(glm::vec3)));
    hull->setMargin(kHullMargin);
    return hull;
}

// Takes the collider's arrays, which live on in the mesh that Bullet reads
// alone: a second copy would only double a city's worth of triangles.
std::unique_ptr<MeshData> MakeMesh(Collider& c) {
    auto mesh = std::make_unique<MeshData>();
    mesh->vertices = std::move(c.points);
    mesh->indices.assign(c.indices.begin(), c.indices.end());
    c.points = {};
    c.indices = {};
    // Bullet keeps these pointers and copies nothing: both vectors must stay unresized for as long
    // as the shape lives. There must be at least one vertex, which MakeShape() checks. Indices
    // short of a full triangle are ignored, so 7 of them make 2 triangles.
    mesh->array = std::make_unique<btTriangleIndexVertexArray>(
        int(mesh->indices.size() / 3), mesh->indices.data(), int(3 * sizeof(int)),
        int(mesh->vertices.size()), &mesh->vertices[0].x, int(sizeof(glm::vec3)));
    return mesh;
}

// Expects an empty slot.shape, as BuildShape() provides; the capsule case tests it to see whether
// an axis has matched.
void MakeShape(ColliderSlot& slot, BodyType type) {
    Collider& c = slot.desc;
    switch (c.kind) {
        case ShapeKind::Box:
            slot.shape = std::make_unique<btBoxShape>(
                ToBt<btVector3>(glm::max(c.halfExtents, glm::vec3(kSmallestSize))));
            return;
        case ShapeKind::Sphere:
            slot.shape = std::make_unique<btSphereShape>(std::max(c.radius, kSmallestSize));
            return;
        case ShapeKind::Capsule: {
            const float r = std::max(c.radius, kSmallestSize), span = CapsuleSpan(c);
            if (c.axis == 0) slot.shape = std::make_unique<btCapsuleShapeX>(r, span);
            if (c.axis == 2) slot.shape = std::make_unique<btCapsuleShapeZ>(r, span);
            // Any axis other than 0 or 2 is taken as y.
            if (!slot.shape) slot.shape = std::make_unique<btCapsuleShape>(r, span);
            return;
        }
        case ShapeKind::ConvexHull:
            slot.shape = MakeHull(c.points);
            return;
        case ShapeKind::TriangleMesh:
            // Bullet's triangle mesh shape is for bodies that forces do not move. A mesh without a
            // full triangle also falls back to a hull, and one without points to the small sphere.
            if (type == BodyType::Dynamic || c.indices.size() < 3 || c.points.empty()) {
                if (type == BodyType::Dynamic)
                    LogWarning("[Physics] a triangle mesh on a dynamic body became its hull");
                slot.shape = MakeHull(c.points);
                return;
            }
            slot.mesh = MakeMesh(slot.desc);
            auto shape = std::make_unique<btBvhTriangleMeshShape>(slot.mesh->array.get(), true);
            slot.mesh->edges = std::make_unique<btTriangleInfoMap>();
            // Records how neighbouring triangles meet. The shape keeps a pointer to this map, as
            // it does to the vertex array, so slot.mesh must live as long as slot.shape.
            btGenerateInternalEdgeInfo(shape.get(), slot.mesh->edges.get());
            slot.shape = std::move(shape);
            return;
    }
}

// Used as a weight for sharing out the mass. It reads the collider's own sizes, not the clamped
// ones of the shape.
float Volume(const ColliderSlot& slot) {
    const Collider& c = slot.desc;
    const float pi = glm::pi<float>();
    switch (c.kind) {
        case ShapeKind::Box:
            return 8.0f * c.halfExtents.x * c.halfExtents.y * c.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * pi * c.radius * c.radius * c.radius;
        case ShapeKind::Capsule:
            // Cylinder and two half spheres in one: radius 0.5 and height 2 give pi * 0.25 * (1 +
            // 0.667), about 1.31.
            return pi * c.radius * c.radius * (CapsuleSpan(c) + 4.0f / 3.0f * c.radius);
        default: {
            btVector3 min, max;
            // Hulls and meshes count as their bounding box, which is never smaller than the hull,
            // so they weigh more against boxes and spheres than their true volume would.
            slot.shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 size = max - min;
            return size.x() * size.y() * size.z();
        }
    }
}

btTransform ToTransform(const Pose& pose) {
    return btTransform(QuatToBt<btQuaternion>(pose.rotation), ToBt<btVector3>(pose.position));
}

// Principal moments about the centre of mass, with the products of inertia
// of an off-axis layout left out.
glm::vec3 CompoundInertia(const BodySlot& slot, const std::vector<float>& masses) {
    glm::mat3 total(0.0f);
    for (size_t i = 0; i < slot.colliders.size(); ++i) {
        const ColliderSlot& child = slot.colliders[i];
        btVector3 local;
        child.shape->calculateLocalInertia(masses[i], local);
        const glm::mat3 r = glm::mat3_cast(child.desc.rotation);
        // Turns the child's moments from its own axes into the body's: R * I * transpose(R).
        const glm::mat3 own = r *
                              glm::mat3(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0),
                                        glm::vec3(0, 0, local.z())) *
                              glm::transpose(r);
        const glm::vec3 d = child.desc.position - slot.comFrame.position;
        // The parallel axis theorem: 2 kg at 3 m along x adds nothing about x and 18 about y and
        // z. It measures from slot.comFrame, which must therefore be set before this function
        // runs.
        const glm::mat3 shift =
            masses[i] * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
        total += own + shift;
    }
    return {total[0][0], total[1][1], total[2][2]};
}

}  // namespace

// Rebuilds the slot's shapes, mass and centre-of-mass frame, and returns the moments for the
// caller to hand to Bullet. The old shapes are freed on the way, so a living body must be out of
// the world first and be given ShapeOf(slot) afterwards, as Reshape() does.
glm::vec3 BuildShape(BodySlot& slot, const BodyDesc& desc) {
    slot.colliders.clear();
    slot.colliders.resize(desc.colliders.size());
    for (size_t i = 0; i < desc.colliders.size(); ++i) {
        // A copy, because MakeMesh() empties the arrays of the collider it is given.
        slot.colliders[i].desc = desc.colliders[i];
        MakeShape(slot.colliders[i], desc.type);
    }
    const bool dynamic = desc.type == BodyType::Dynamic;
    slot.explicitCom = desc.centerOfMass.has_value();
    // Bullet reads mass 0 as immovable, so a dynamic body must keep some.
    slot.mass = dynamic ? std::max(desc.mass, kSmallestSize) : 0.0f;
    glm::vec3 inertia(0.0f);

    // A lone collider is the body's shape itself, so that a mesh keeps its
    // seam correction; its pose becomes the centre-of-mass frame.
    if (slot.colliders.size() == 1 && !(dynamic && slot.explicitCom)) {
        // ShapeOf() prefers the compound, so one left from an earlier build would hide the new
        // shape.
        slot.compound.reset();
        slot.comFrame = {desc.colliders[0].position, desc.colliders[0].rotation};
        if (dynamic) {
            btVector3 local;
            slot.colliders[0].shape->calculateLocalInertia(slot.mass, local);
            inertia = FromBt(local);
        }
    } else {
        std::vector<float> masses(slot.colliders.size(), 0.0f);
        float volume = 0.0f;
        glm::vec3 centre(0.0f);
        for (size_t i = 0; i < slot.colliders.size(); ++i) {
            masses[i] = Volume(slot.colliders[i]);
            volume += masses[i];
            centre += masses[i] * desc.colliders[i].position;
        }
        // Volumes 1 and 3 in a body of 8 kg get 2 and 6 kg. With the parts at x = 0 and x = 4, the
        // centre below falls at 12 / 4 = 3.
        for (float& m : masses)
            m = volume > 0.0f ? slot.mass * m / volume : 0.0f;
        slot.comFrame = {slot.explicitCom ? *desc.centerOfMass
                         : volume > 0.0f  ? centre / volume
                                          : glm::vec3(0.0f),
                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
        slot.compound = std::make_unique<btCompoundShape>(true, int(slot.colliders.size()));
        // Children are stored relative to the centre of mass: with the centre at y = 1, a part at
        // y = 3 goes to y = 2. An explicit centre moves this frame but not the shares of mass.
        const btTransform toCom = ToTransform(slot.comFrame).inverse();
        for (ColliderSlot& child : slot.colliders)
            slot.compound->addChildShape(
                toCom * ToTransform({child.desc.position, child.desc.rotation}), child.shape.get());
        // A body without colliders still gets non-zero moments, so it can be turned.
        if (dynamic)
            inertia = slot.colliders.empty() ? glm::vec3(slot.mass) : CompoundInertia(slot, masses);
    }
    if (dynamic && desc.inertia) inertia = *desc.inertia;
    // Keeps each moment above zero, which Bullet would read as unable to turn; for 10 kg the floor
    // is 0.00001.
    if (dynamic) inertia = glm::max(inertia, glm::vec3(slot.mass * kSmallestSize * kSmallestSize));

    return inertia;
}

// The slot keeps ownership. Indexing the first collider is valid after BuildShape(), since an
// empty list produces a compound.
btCollisionShape* ShapeOf(const BodySlot& slot) {
    if (slot.compound) return slot.compound.get();
    return slot.colliders[0].shape.get();
}

}  // namespace engine::physics
