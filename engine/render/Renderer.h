#pragma once
// The forward renderer. Each frame the caller opens a view, submits what is
// to be drawn (meshes, lights, effects), and closes the frame: the renderer
// then culls, fits the sun's shadow, draws opaque surfaces grouped into
// instanced draws, the sky, transparent surfaces back to front, effects and
// flares, and resolves multisampling. Submitted meshes and materials must
// live until EndFrame. Needs a current GL context.

#include "engine/render/Image.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderView.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class EffectBatch;
class Font;
class LodGroup;
class ParticleEmitter;
class ShadowMap;
class StaticBatch;
class Trail;

struct DrawOptions {
    int layer = 0;  // for per-layer culling distances
    bool castsShadows = true;
    MaterialOverrides overrides{};
};

struct RenderStats {
    int drawCalls = 0;              // every glDraw call, shadow pass included
    long long triangles = 0;        // drawn into the frame
    long long shadowTriangles = 0;  // drawn into the sun's shadow map
    int instances = 0;              // mesh draws that were visible
    int culled = 0;                 // mesh draws skipped by frustum or distance
    int shadowCasters = 0;
    int lights = 0;  // local lights in view
    int particles = 0;
};

class Renderer {
public:
    /// Builds the programs; null with a logged error when the driver cannot.
    static std::unique_ptr<Renderer> Create();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetQuality(const QualitySettings& quality) { quality_ = quality; }
    const QualitySettings& Quality() const { return quality_; }
    /// The share of the target's width and height that the scene is drawn
    /// at, 0.1 to 1; below 1 the picture is drawn offscreen and upscaled.
    void SetRenderScale(float scale);
    float RenderScale() const { return renderScale_; }
    /// The size the last frame's scene was drawn at, in pixels.
    int RenderWidth() const { return width_; }
    int RenderHeight() const { return height_; }
    /// Texels a side of the sun's shadow map in the last frame; 0 without shadows.
    int ShadowMapSize() const;
    Environment& GetEnvironment() { return environment_; }
    void SetEnvironment(const Environment& environment) { environment_ = environment; }

    /// Starts a frame drawn from `view` into a target of this size in pixels
    /// (the scene itself at that size times the render scale).
    void BeginFrame(const RenderView& view, int width, int height);

    void Draw(Mesh& mesh, const Material& material, const glm::mat4& model,
              const DrawOptions& options = {});
    /// Picks the level of detail for the object's size on screen; may draw nothing.
    void Draw(const LodGroup& lods, const Material& material, const glm::mat4& model,
              const DrawOptions& options = {});
    void Draw(const StaticBatch& batch);
    void AddLight(const LocalLight& light);

    void DrawParticles(const ParticleEmitter& emitter, const Material& material);
    void DrawTrail(const Trail& trail, const Material& material);
    /// Text standing in the world: `model` places the text's left baseline;
    /// `height` is the line height in metres. Facing the camera keeps only the position.
    void DrawText(Font& font, std::string_view utf8, const glm::mat4& model, float height,
                  const glm::vec4& colour, bool faceCamera = false);
    /// A glow on screen at a world point, hidden when something stands in front of it.
    /// `size` is a fraction of the screen height.
    void DrawFlare(const glm::vec3& position, const glm::vec3& colour, float brightness,
                   float size);

    /// Draws everything submitted since BeginFrame into the default framebuffer.
    void EndFrame();

    const RenderView& View() const { return view_; }
    const RenderStats& Stats() const { return stats_; }
    /// The default framebuffer as it is now.
    Image Screenshot() const;
    /// Waits until the GPU has drawn everything; for timing.
    void Finish() const;

private:
    struct Programs;
    struct DrawItem;
    struct Flare;
    struct MultisampleTarget;
    struct ScaledTarget;
    Renderer();

    bool Build();
    RenderView EffectiveView() const;
    void CullItems(const RenderView& view);
    void RenderShadows(const RenderView& view);
    void RenderOpaque(const RenderView& view);
    void RenderTransparent(const RenderView& view);
    void RenderSky(const RenderView& view);
    void RenderFlares(const RenderView& view);
    void DrawGroups(std::vector<const DrawItem*>& items, bool depthOnly);
    void UploadInstances(const std::vector<const DrawItem*>& items);
    void BindInstances(size_t first);
    void ApplyMaterial(const Material& material);
    void ChooseLights(const Aabb& bounds);
    void SetFrameUniforms(const RenderView& view);
    void BindTarget();
    void ResolveTarget();
    bool Scaled() const { return width_ != targetWidth_ || height_ != targetHeight_; }

    QualitySettings quality_;
    Environment environment_;
    RenderView view_;
    int width_ = 0, height_ = 0;              // the scene's drawn size
    int targetWidth_ = 0, targetHeight_ = 0;  // the framebuffer's
    float renderScale_ = 1.0f;
    bool multisampled_ = false;  // this frame is drawn into the multisampled target
    RenderStats stats_;

    std::unique_ptr<Programs> programs_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<EffectBatch> effects_;
    std::unique_ptr<MultisampleTarget> multisample_;
    std::unique_ptr<ScaledTarget> scaled_;  // single-sampled, at the drawn size
    std::unique_ptr<Texture> white_;
    uint32_t instanceBuffer_ = 0;
    uint32_t emptyVertexArray_ = 0;
    bool shadowsThisFrame_ = false;

    std::vector<DrawItem> items_;
    std::vector<const DrawItem*> opaque_, transparent_, casters_;
    std::vector<LocalLight> lights_;
    std::vector<Flare> flares_;
    std::vector<char> instanceData_;
    const Material* boundMaterial_ = nullptr;
};

}  // namespace engine
