/*
 * Gathers sprites, ribbons and flares as triangles in CPU vectors, then uploads and draws them
 * with one shader program. Build has to succeed first, because Begin and AddFlare point at the
 * sprites it makes. After Clear, Begin opens a run, and Quad and Strip append to the newest run.
 * Flares keep lists of their own, so RenderFlares can draw them at a separate time from Render,
 * though both go through Draw.
 */
#include "engine/render/EffectBatch.h"

#include "engine/render/GpuLayout.h"
#include "engine/render/RenderShaders.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

namespace {

constexpr int kSpriteTexels = 64;
constexpr float kFlarePullMetres =
    0.6f;  // towards the camera, so a lamp's own body hides none of it

// A round sprite whose alpha falls off smoothly from the centre.
Image RadialSprite(float hardness, float streak) {
    Image image(kSpriteTexels, kSpriteTexels);
    for (int y = 0; y < kSpriteTexels; ++y) {
        for (int x = 0; x < kSpriteTexels; ++x) {
            // Samples at texel centres, so x runs from -0.984 to 0.984 and the sprite is
            // symmetric.
            glm::vec2 p =
                (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSpriteTexels) * 2.0f - 1.0f;
            float r = glm::length(p);
            // Corner texels lie further than 1 from the centre. Without the clamp, pow would get a
            // negative base with a fractional exponent, which is undefined.
            float a = glm::clamp(1.0f - r, 0.0f, 1.0f);
            // A higher hardness shrinks the glow: halfway out, 0.5 becomes 0.33 at 1.6 but 0.18 at
            // 2.5.
            a = glm::pow(a, hardness);
            if (streak > 0) {  // a thin horizontal line through the glow
                // With streak 0.5 the rows beside the centre line gain up to about 0.27 and the
                // next ones about 0.08. Near the middle the sum passes 1, so it is clamped again
                // before the cast to a byte.
                a += streak * glm::exp(-glm::abs(p.y) * 40.0f) *
                     glm::clamp(1.0f - glm::abs(p.x), 0.0f, 1.0f);
            }
            image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(glm::clamp(a, 0.0f, 1.0f) * 255)});
        }
    }
    return image;
}

}  // namespace

EffectBatch::EffectBatch() = default;

EffectBatch::~EffectBatch() = default;

bool EffectBatch::Build() {
    if (!program_.Build("effects", shaders::kEffectVertex, shaders::kEffectFragment)) return false;
    TextureOptions options{.mipmaps = true, .repeat = false, .srgb = false};
    softSprite_ = std::make_unique<Texture>(RadialSprite(1.6f, 0.0f), options);
    flareSprite_ = std::make_unique<Texture>(RadialSprite(2.5f, 0.5f), options);
    using C = StreamGeometry::Component;
    geometry_.Build(sizeof(EffectVertex),
                    {{kAttribPosition, 3, C::Float, offsetof(EffectVertex, position)},
                     {kAttribUv, 2, C::Float, offsetof(EffectVertex, uv)},
                     {kAttribColour, 4, C::Unorm8, offsetof(EffectVertex, colour)}});
    return true;
}

void EffectBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    flareVertices_.clear();
    flareIndices_.clear();
    flareRuns_.clear();
}

void EffectBatch::Begin(const Texture* texture, BlendMode blend, bool fog, const glm::vec4& tint) {
    // Replaced before the comparison below, so successive null requests share a run.
    if (!texture) texture = softSprite_.get();
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        // Compares with the newest run alone, which keeps the submission order that alpha blending
        // depends on: textures A, B, A give three runs.
        if (last.texture == texture && last.blend == blend && last.fog == fog &&
            last.tint == tint) {
            return;
        }
    }
    runs_.push_back({texture, blend, fog, tint, indices_.size()});
}

void EffectBatch::Quad(const glm::vec3 corners[4], const glm::vec4& uv, const glm::u8vec4& colour) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    // The v coordinate is flipped against the corner order: with uv (0, 0, 1, 1) the first corner
    // gets (0, 1) and the third (1, 0).
    vertices_.push_back({corners[0], {uv.x, uv.w}, colour});
    vertices_.push_back({corners[1], {uv.z, uv.w}, colour});
    vertices_.push_back({corners[2], {uv.z, uv.y}, colour});
    vertices_.push_back({corners[3], {uv.x, uv.y}, colour});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // A run is a contiguous range of indices, so just the last one may grow. Begin must have been
    // called since Clear, as back() on an empty vector is undefined.
    runs_.back().indexCount += 6;
}

void EffectBatch::Strip(const std::vector<EffectVertex>& pairs) {
    if (pairs.size() < 4) return;
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), pairs.begin(), pairs.end());
    // Each step joins one pair to the next, so six points make two quads and 12 indices. An odd
    // point at the end is joined to nothing.
    for (uint32_t i = 0; i + 3 < pairs.size(); i += 2) {
        const uint32_t a = base + i, b = a + 1, c = a + 2, d = a + 3;
        indices_.insert(indices_.end(), {a, b, d, a, d, c});
        runs_.back().indexCount += 6;
    }
}

void EffectBatch::AddFlare(const RenderView& view, const glm::vec3& position,
                           const glm::vec3& colour, float brightness, float size) {
    // A camera-facing quad whose world size keeps it `size` of the screen high.
    const glm::vec3 toCamera = view.position - position;
    const float distance = glm::length(toCamera);
    // Avoids dividing by a distance near zero when the camera sits on the flare.
    if (distance < 1e-3f) return;
    // The pull is capped at half the distance, so the quad stays in front of the camera: 0.6 at 10
    // metres, but 0.4 at 0.8 metres.
    const glm::vec3 centre =
        position + toCamera / distance * glm::min(kFlarePullMetres, distance * 0.5f);
    // The tangent gives half the view's height at that distance. With a 60 degree view, 10 metres
    // and size 0.1, that is 5.77 * 0.1 = 0.577.
    const float half = (distance * glm::tan(glm::radians(view.fieldOfView) * 0.5f)) * size;
    const glm::vec3 r = view.Right() * half, u = view.Up() * half;
    // Brightness is carried by the colour while alpha stays 255. Channels saturate separately: (1,
    // 0.5, 0.25) at brightness 2 becomes (255, 255, 127).
    const glm::vec3 c = glm::clamp(colour * brightness, 0.0f, 1.0f) * 255.0f;
    const glm::u8vec4 rgba(c.r, c.g, c.b, 255);
    const auto base = static_cast<uint32_t>(flareVertices_.size());
    flareVertices_.push_back({centre - r - u, {0, 1}, rgba});
    flareVertices_.push_back({centre + r - u, {1, 1}, rgba});
    flareVertices_.push_back({centre + r + u, {1, 0}, rgba});
    flareVertices_.push_back({centre - r + u, {0, 0}, rgba});
    flareIndices_.insert(flareIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // Flares share texture, blend and tint, so one run starting at index 0 holds them all.
    if (flareRuns_.empty()) {
        flareRuns_.push_back({flareSprite_.get(), BlendMode::Additive, false, glm::vec4(1), 0});
    }
    flareRuns_.back().indexCount += 6;
}

int EffectBatch::Render(const RenderView& view, const Environment&, const Texture&,
                        RenderStats& stats) {
    return Draw(vertices_, indices_, runs_, view, stats);
}

int EffectBatch::RenderFlares(const RenderView& view, const Texture&, RenderStats& stats) {
    return Draw(flareVertices_, flareIndices_, flareRuns_, view, stats);
}

int EffectBatch::Draw(std::vector<EffectVertex>& vertices, std::vector<uint32_t>& indices,
                      std::vector<Run>& runs, const RenderView& view, RenderStats& stats) {
    // Returns before any GL state is touched.
    if (indices.empty()) return 0;
    program_.Use();
    program_.Set("uViewProj", view.ViewProjection());
    program_.Set("uTexture", 0);
    geometry_.Upload(vertices, indices);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Sprites are tested against the depth already drawn but write none, so they cannot cut holes
    // in one another.
    glDepthMask(GL_FALSE);
    // Quads and ribbons may be seen from either side. Culling stays off after this method returns.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    int calls = 0;
    for (const Run& run : runs) {
        // Begin can open a run that never receives geometry.
        if (run.indexCount == 0) continue;
        run.texture->Bind(0);
        const bool additive = run.blend == BlendMode::Additive;
        // Additive ignores source alpha as a blend factor; any other mode blends by it.
        glBlendFunc(additive ? GL_ONE : GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        program_.Set("uAdditive", additive ? 1 : 0);
        program_.Set("uFog", run.fog ? 1 : 0);
        program_.Set("uTint", run.tint);
        // The offset is in bytes, so first index 12 becomes 48. Indices count from the start of
        // the shared vertex list, so runs need no vertex offset.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
        stats.triangles += static_cast<long long>(run.indexCount / 3);
        ++calls;
    }
    // With depth writes left off, a later clear of the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace engine
