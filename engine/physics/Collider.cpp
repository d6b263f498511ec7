/*
 * Each factory sets the fields that its kind of shape reads and leaves the rest at their defaults;
 * sizes and counts are not checked here but when BuildShape() makes the Bullet shape.
 */
#include "engine/physics/Collider.h"

namespace engine::physics {

Collider Collider::Box(glm::vec3 halfExtents, glm::vec3 position, glm::quat rotation) {
    Collider c;
    c.kind = ShapeKind::Box;
    c.halfExtents = halfExtents;
    c.position = position;
    c.rotation = rotation;
    return c;
}

Collider Collider::Sphere(float radius, glm::vec3 position) {
    Collider c;
    c.kind = ShapeKind::Sphere;
    c.radius = radius;
    c.position = position;
    return c;
}

Collider Collider::Capsule(float radius, float height, int axis, glm::vec3 position) {
    Collider c;
    c.kind = ShapeKind::Capsule;
    c.radius = radius;
    c.height = height;
    c.axis = axis;
    c.position = position;
    return c;
}

// Takes no pose, so the points sit in body space unless the caller sets position and rotation
// afterwards.
Collider Collider::ConvexHull(std::vector<glm::vec3> points) {
    Collider c;
    c.kind = ShapeKind::ConvexHull;
    c.points = std::move(points);
    return c;
}

Collider Collider::TriangleMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    Collider c;
    c.kind = ShapeKind::TriangleMesh;
    // Taken by value and moved on, so a caller that moves its arrays in avoids copying them.
    c.points = std::move(vertices);
    c.indices = std::move(indices);
    return c;
}

}  // namespace engine::physics
