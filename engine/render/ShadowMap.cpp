#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Casters up to this far behind the box (towards the sun) still throw shadows into it.
constexpr float kCasterReachMetres = 150.0f;
}  // namespace

ShadowMap::~ShadowMap() {
    SetSize(0);
}

void ShadowMap::SetSize(int texels) {
    if (texels == size_ && (texels == 0 || texture_)) return;
    if (texture_) glDeleteTextures(1, &texture_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    texture_ = framebuffer_ = 0;
    size_ = texels;
    if (texels <= 0) return;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Sixteen bits resolve millimetres over the few hundred metres of the
    // sun's box, and take half the memory (and bandwidth) of twenty-four.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, texels, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Fit(const RenderView& view, const glm::vec3& sunDirection, float distance) {
    // A sphere around the slice of the view frustum that gets shadows: its
    // size does not change as the camera turns, so neither do the texels.
    const float tanY = glm::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float tanX = tanY * view.aspect;
    const float far = glm::min(distance, view.farPlane);
    const float half = far * 0.5f;
    const float radius = glm::sqrt(half * half + far * far * (tanX * tanX + tanY * tanY));
    glm::vec3 centre = view.position + view.Forward() * half;

    const glm::vec3 dir = glm::normalize(sunDirection);
    const glm::vec3 up = glm::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), dir, up);

    // Snap the centre to the texel grid in the sun's space.
    texelWorld_ = 2.0f * radius / static_cast<float>(glm::max(size_, 1));
    glm::vec3 local = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    local.x = glm::floor(local.x / texelWorld_) * texelWorld_;
    local.y = glm::floor(local.y / texelWorld_) * texelWorld_;
    centre = glm::vec3(glm::inverse(lightView) * glm::vec4(local, 1.0f));

    const glm::vec3 eye = centre - dir * (radius + kCasterReachMetres);
    lightView = glm::lookAtLH(eye, centre, up);
    glm::mat4 projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReachMetres);
    viewProjection_ = projection * lightView;
    volume_ = Frustum::FromMatrix(viewProjection_);
}

glm::mat4 ShadowMap::TextureMatrix() const {
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * viewProjection_;
}

void ShadowMap::BeginRender() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);  // a clear writes nothing while the mask is off
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
