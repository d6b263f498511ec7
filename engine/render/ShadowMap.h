#pragma once
// The sun's depth map: a square depth texture rendered from the sun over a
// box that follows the camera, and the matrix that maps world points into it.
// Internal to the render module.

#include "engine/render/RenderView.h"

#include <cstdint>

namespace engine {

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes the texture this size; 0 frees it.
    void SetSize(int texels);
    int Size() const { return size_; }

    /// Places the sun's box around the first `distance` metres of the view,
    /// snapped to whole texels so that edges do not crawl as the camera moves.
    void Fit(const RenderView& view, const glm::vec3& sunDirection, float distance);

    const glm::mat4& ViewProjection() const { return viewProjection_; }
    /// World to texture space (0..1 on every axis).
    glm::mat4 TextureMatrix() const;
    const Frustum& Volume() const { return volume_; }
    /// World size of one texel, for the normal offset that keeps surfaces from shadowing
    /// themselves.
    float TexelWorldSize() const { return texelWorld_; }

    void BeginRender();
    void BindTexture(int unit) const;

private:
    int size_ = 0;
    uint32_t texture_ = 0;
    uint32_t framebuffer_ = 0;
    glm::mat4 viewProjection_{1.0f};
    Frustum volume_;
    float texelWorld_ = 0.1f;
};

}  // namespace engine
