#pragma once
// Shapes that make up a body's collider, each with a pose in the body's space.

#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <vector>

namespace engine::physics {

enum class ShapeKind { Box, Sphere, Capsule, ConvexHull, TriangleMesh };

/// One part of a body's compound collider. A triangle mesh belongs on a
/// static or kinematic body; on a dynamic body it becomes the convex hull of
/// its vertices. A lone triangle mesh gets internal-edge correction, so that
/// bodies slide across the seams between its triangles without a bump.
struct Collider {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 halfExtents{0.5f};    // box, metres
    float radius = 0.5f;            // sphere and capsule, metres
    float height = 2.0f;            // capsule, end to end along its axis, metres
    int axis = 1;                   // capsule: 0 x, 1 y, 2 z
    std::vector<glm::vec3> points;  // hull points or mesh vertices, collider space
    std::vector<uint32_t> indices;  // mesh: three per triangle
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static Collider Box(glm::vec3 halfExtents, glm::vec3 position = glm::vec3(0.0f),
                        glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    static Collider Sphere(float radius, glm::vec3 position = glm::vec3(0.0f));
    static Collider Capsule(float radius, float height, int axis = 1,
                            glm::vec3 position = glm::vec3(0.0f));
    static Collider ConvexHull(std::vector<glm::vec3> points);
    static Collider TriangleMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
};

}  // namespace engine::physics
