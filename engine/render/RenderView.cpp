/*
 * Derives the camera's matrices, culling tests and screen projection from its pose. The space is
 * left-handed with +z forward, and clip depth runs from -1 to 1; the frustum planes and Project
 * both rely on that. Nothing is cached, so each IsVisible call rebuilds the frustum, and a loop
 * over many boxes should fetch it once.
 */
#include "engine/render/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum Frustum::FromMatrix(const glm::mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus another row.
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    f.planes[0] = row(3) + row(0);
    f.planes[1] = row(3) - row(0);
    f.planes[2] = row(3) + row(1);
    f.planes[3] = row(3) - row(1);
    // The near plane is z >= -w, which fits the -1 to 1 depth range; a 0 to 1 range would need
    // row(2) alone.
    f.planes[4] = row(3) + row(2);
    f.planes[5] = row(3) - row(2);
    for (auto& p : f.planes)
        p /= glm::length(glm::vec3(p));
    return f;
}

// Errs towards true: a box outside near a corner of the frustum may still pass all six planes.
bool Frustum::Intersects(const Aabb& box) const {
    if (box.Empty()) return false;
    for (const auto& p : planes) {
        // The box corner furthest along the plane normal.
        glm::vec3 far(p.x > 0 ? box.max.x : box.min.x, p.y > 0 ? box.max.y : box.min.y,
                      p.z > 0 ? box.max.z : box.min.z);
        if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const glm::vec3& point) const {
    for (const auto& p : planes) {
        if (glm::dot(glm::vec3(p), point) + p.w < 0) return false;
    }
    return true;
}

void RenderView::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 forward = target - position;
    // A target at the camera's own position gives no direction to normalise, so the rotation stays
    // as it was.
    if (glm::dot(forward, forward) < 1e-12f) return;
    rotation = glm::quatLookAtLH(glm::normalize(forward), up);
}

glm::mat4 RenderView::ViewMatrix() const {
    return glm::lookAtLH(position, position + Forward(), Up());
}

glm::mat4 RenderView::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

float RenderView::CullDistance(int layer) const {
    if (layer < 0 || layer >= kRenderLayerCount) return farPlane;
    float d = layerCullDistances[layer];
    return d > 0 ? glm::min(d, farPlane) : farPlane;
}

bool RenderView::IsVisible(const Aabb& box, int layer) const {
    if (box.Distance(position) > CullDistance(layer)) return false;
    return GetFrustum().Intersects(box);
}

// Radius over half the visible height equals diameter over the full height: at 60 degrees and 10 m
// the half height is 5.77 m, so a 1 m radius gives 0.17.
float RenderView::ScreenHeightFraction(const glm::vec3& center, float radius) const {
    float distance = glm::max(glm::length(center - position), nearPlane);
    float halfHeight = distance * glm::tan(glm::radians(fieldOfView) * 0.5f);
    return radius / halfHeight;
}

bool RenderView::Project(const glm::vec3& world, glm::vec2& screen, float& depth) const {
    glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // clip.w is the distance along the view direction, so this also prevents a division by zero.
    if (clip.w <= nearPlane * 0.5f) return false;
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    screen = {ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f};
    depth = ndc.z * 0.5f + 0.5f;
    return true;
}

}  // namespace engine
