#pragma once
// What a camera sees: its pose and projection, the frustum derived from them,
// and the per-layer culling distances. It needs no GL context, so visibility
// is known in headless runs too.

#include "engine/render/Aabb.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>

namespace engine {

constexpr int kRenderLayerCount = 32;

/// Six planes facing inwards, as (normal, distance) with dot(n, p) + d >= 0 inside.
struct Frustum {
    std::array<glm::vec4, 6> planes{};

    static Frustum FromMatrix(const glm::mat4& viewProjection);
    bool Intersects(const Aabb& box) const;
    bool Contains(const glm::vec3& point) const;
};

struct RenderView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.1f;     // metres
    float farPlane = 1000.0f;   // metres
    float aspect = 16.0f / 9.0f;
    /// Per-layer culling distance in metres; 0 means the far plane.
    std::array<float, kRenderLayerCount> layerCullDistances{};

    /// Points the view at a target from where it stands.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    float CullDistance(int layer) const;
    /// Whether a world box on this layer is inside the frustum and its layer's range.
    bool IsVisible(const Aabb& box, int layer = 0) const;
    /// Fraction of the screen height that a sphere at `center` covers; for levels of detail.
    float ScreenHeightFraction(const glm::vec3& center, float radius) const;
    /// Window position of a world point (x right, y down, 0..1), and its depth;
    /// returns false when the point is behind the camera.
    bool Project(const glm::vec3& world, glm::vec2& screen, float& depth) const;
};

}  // namespace engine
