#pragma once
// World-space sprite geometry built on the CPU each frame: particle
// billboards, trail ribbons, text in the world and lens flares. Runs that
// share a texture and blend are drawn together after the transparent pass.
// Internal to the render module.

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamGeometry.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct RenderStats;

struct EffectVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 colour;  // sRGB and alpha
};

class EffectBatch {
public:
    EffectBatch();
    ~EffectBatch();
    EffectBatch(const EffectBatch&) = delete;
    EffectBatch& operator=(const EffectBatch&) = delete;

    bool Build();
    void Clear();
    void SetAtmosphere(const std::function<void(ShaderProgram&)>& apply) { apply(program_); }

    /// Starts a run; a null texture means the soft round sprite.
    void Begin(const Texture* texture, BlendMode blend, bool fog, const glm::vec4& tint);
    /// Corners in order around the quad; uv rect as u0, v0, u1, v1.
    void Quad(const glm::vec3 corners[4], const glm::vec4& uv, const glm::u8vec4& colour);
    /// A strip of quads from pairs of points (left, right) with their colours and v coordinates.
    void Strip(const std::vector<EffectVertex>& pairs);

    void AddFlare(const RenderView& view, const glm::vec3& position, const glm::vec3& colour,
                  float brightness, float size);

    /// Draws every run; returns the draw calls made.
    int Render(const RenderView& view, const Environment& environment, const Texture& white,
               RenderStats& stats);
    int RenderFlares(const RenderView& view, const Texture& white, RenderStats& stats);

private:
    struct Run {
        const Texture* texture;
        BlendMode blend;
        bool fog;
        glm::vec4 tint;
        size_t firstIndex;
        size_t indexCount = 0;
    };
    int Draw(std::vector<EffectVertex>& vertices, std::vector<uint32_t>& indices,
             std::vector<Run>& runs, const RenderView& view, RenderStats& stats);

    ShaderProgram program_;
    StreamGeometry geometry_;
    std::unique_ptr<Texture> softSprite_, flareSprite_;
    std::vector<EffectVertex> vertices_, flareVertices_;
    std::vector<uint32_t> indices_, flareIndices_;
    std::vector<Run> runs_, flareRuns_;
};

}  // namespace engine
