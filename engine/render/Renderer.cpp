/*
 * Queues a frame's meshes, lights and flares, then draws them together. After BeginFrame the Draw
 * calls just fill lists; EndFrame culls them, renders the shadow map, and draws opaque groups,
 * sky, transparent items, effects and flares before it copies the picture to the screen. The queue
 * holds pointers to meshes and materials, so these must stay alive and unchanged until EndFrame
 * returns. The passes share one instance buffer and a record of the current program and material,
 * which a pass has to reset after another program was used. A GL context must be current
 * throughout.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/EffectBatch.h"
#include "engine/render/GpuLayout.h"
#include "engine/render/LodGroup.h"
#include "engine/render/RenderShaders.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kTextureUnitMaterial = 0;
constexpr int kTextureUnitShadow = 1;
constexpr int kMaxLights = 4;             // matches the lit shader's array size
constexpr float kShadowEdgeFade = 0.08f;  // fraction of the shadow box
constexpr float kMinRenderScale = 0.1f;   // of the target's width and height

// Display colours are taken as gamma 2, which the shaders undo with a square root.
glm::vec3 Linear(const glm::vec3& srgb) {
    // Squaring would turn a negative channel positive, -0.5 into 0.25, so negatives are cut to
    // zero first.
    const glm::vec3 c = glm::max(srgb, glm::vec3(0.0f));
    return c * c;
}
// Alpha is coverage rather than light, so it isn't squared.
glm::vec4 Linear(const glm::vec4& srgb) {
    return {Linear(glm::vec3(srgb)), srgb.a};
}

// The layout of the instance buffer: 64 bytes of matrix, then tint and emission at 16 bytes each,
// 96 in all. BindInstances takes its offsets from here, and a new field also needs an attribute
// slot there and in the lit vertex shader.
struct Instance {
    glm::mat4 model;
    glm::vec4 tint;
    glm::vec4 emission;
};

// A renderbuffer of the format, multisampled when samples is above zero.
GLuint MakeRenderbuffer(GLenum format, int w, int h, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    return buffer;
}

// A framebuffer over the colour buffer and, when there is one, the depth and
// stencil buffer; true when the driver takes it as complete. It is left bound.
bool MakeFramebuffer(GLuint& framebuffer, GLuint colour, GLuint depth) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

struct Renderer::Programs {
    ShaderProgram lit, cutout, depth, sky;
    // ChooseLights writes through this pointer, so ApplyMaterial must have set it first. The depth
    // and sky passes use their programs without recording it here, which is why the mesh passes
    // start by setting it to null.
    ShaderProgram* current = nullptr;  // the lit variant in use
};

// One queued draw. The culled lists hold pointers to these inside items_, so nothing may be added
// to items_ while EndFrame runs.
struct Renderer::DrawItem {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};      // linear
    glm::vec3 emission{0.0f};  // linear
    Aabb bounds;
    int layer = 0;
    bool castsShadows = true;
    float distance = 0.0f;  // from the camera to the centre, for sorting transparency
    float nearest = 0.0f;   // from the camera to the box, for drawing near to far
};

struct Renderer::Flare {
    glm::vec3 position;
    glm::vec3 colour;
    float brightness;
    float size;
};

// A multisampled colour and depth target, resolved through a single-sampled
// colour buffer of the same format: a multisampled blit must not change format,
// and the default framebuffer's format is the driver's choice (often no alpha).
struct Renderer::MultisampleTarget {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    GLuint resolveFramebuffer = 0, resolveColour = 0;
    int width = 0, height = 0, samples = 0;
    bool broken = false;  // the driver refused the resolve once: draw without it

    // Deletes GL objects, so the context has to be current still when the renderer is destroyed.
    ~MultisampleTarget() { Release(); }
    void Release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (colour) glDeleteRenderbuffers(1, &colour);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (resolveFramebuffer) glDeleteFramebuffers(1, &resolveFramebuffer);
        if (resolveColour) glDeleteRenderbuffers(1, &resolveColour);
        framebuffer = colour = depth = resolveFramebuffer = resolveColour = 0;
    }
    // Rebuilds when the size or sample count changes. A failed build leaves the names at zero, so
    // the next call tries again; `broken` is what stops the attempts for good.
    bool Ensure(int w, int h, int s) {
        if (broken) return false;
        if (framebuffer && w == width && h == height && s == samples) return true;
        Release();
        width = w, height = h, samples = s;
        colour = MakeRenderbuffer(GL_RGBA8, w, h, s);
        depth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, w, h, s);
        bool ok = MakeFramebuffer(framebuffer, colour, depth);
        resolveColour = MakeRenderbuffer(GL_RGBA8, w, h, 0);
        // The call stands to the left of && so that it runs even when the first framebuffer
        // failed.
        ok = MakeFramebuffer(resolveFramebuffer, resolveColour, 0) && ok;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!ok) Release();
        return ok;
    }
    // Multisampled to single-sampled at the same format, then on to the screen,
    // stretched to its size when the scene was drawn smaller.
    bool Resolve(int screenWidth, int screenHeight) {
        // Clears errors left by earlier calls, so that the check at the end reports on these blits
        // alone.
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
        // A multisampled blit must have equal source and destination rectangles, so any stretching
        // waits for the second blit.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const bool stretched = screenWidth != width || screenHeight != height;
        glBlitFramebuffer(0, 0, width, height, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                          stretched ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return glGetError() == GL_NO_ERROR;
    }
};

// A plain colour and depth target for a scene drawn at a reduced render
// scale, stretched over the default framebuffer when the frame ends.
struct Renderer::ScaledTarget {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;

    ~ScaledTarget() { Release(); }
    void Release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (colour) glDeleteRenderbuffers(1, &colour);
        if (depth) glDeleteRenderbuffers(1, &depth);
        framebuffer = colour = depth = 0;
    }
    // Works like the multisampled target's Ensure, and on failure also leaves the names at zero.
    // BeginFrame then falls back to the full size.
    bool Ensure(int w, int h) {
        if (framebuffer && w == width && h == height) return true;
        Release();
        width = w, height = h;
        colour = MakeRenderbuffer(GL_RGBA8, w, h, 0);
        depth = MakeRenderbuffer(GL_DEPTH24_STENCIL8, w, h, 0);
        const bool ok = MakeFramebuffer(framebuffer, colour, depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!ok) Release();
        return ok;
    }
};

// Defined here, where the nested structs are complete, because the smart pointers that own them
// need the full types.
Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Returns null when the shaders or the effect batch do not build. The partly built renderer is
// then destroyed, which is why the destructor tests its names before deleting.
std::unique_ptr<Renderer> Renderer::Create() {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->Build()) return nullptr;
    return renderer;
}

bool Renderer::Build() {
    programs_ = std::make_unique<Programs>();
    // Discarding texels costs every draw its early depth test, so only the
    // cutout variant does it.
    if (!programs_->lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) ||
        !programs_->cutout.Build("cutout", shaders::kLitVertex, shaders::kLitFragment,
                                 "#define CUTOUT 1") ||
        !programs_->depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) ||
        !programs_->sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment)) {
        LogError("The renderer cannot start: its shaders do not build on this driver");
        return false;
    }
    // Bound for materials without a texture. The lit shader multiplies by a texture sample in each
    // case, and white leaves the colour unchanged.
    Image white(1, 1);
    white.Set(0, 0, {255, 255, 255, 255});
    white_ = std::make_unique<Texture>(white, TextureOptions{.mipmaps = false});
    shadowMap_ = std::make_unique<ShadowMap>();
    multisample_ = std::make_unique<MultisampleTarget>();
    scaled_ = std::make_unique<ScaledTarget>();
    effects_ = std::make_unique<EffectBatch>();
    if (!effects_->Build()) return false;
    glGenBuffers(1, &instanceBuffer_);
    // The sky shader makes its corners from gl_VertexID, so it is drawn with a vertex array that
    // has no attributes enabled.
    glGenVertexArrays(1, &emptyVertexArray_);
    return true;
}

void Renderer::BeginFrame(const RenderView& view, int width, int height) {
    view_ = view;
    targetWidth_ = width;
    targetHeight_ = height;
    // A scale of 0.5 turns 1920 by 1080 into 960 by 540. The floor of 1 keeps a zero-sized window
    // from asking for an empty target.
    width_ = std::max(1, static_cast<int>(width * renderScale_));
    height_ = std::max(1, static_cast<int>(height * renderScale_));
    // A driver that refuses the smaller target gets the full-size picture.
    if (Scaled() && !scaled_->Ensure(width_, height_)) width_ = width, height_ = height;
    // Reset here rather than in EndFrame, so the counts of the last frame stay readable until the
    // next one begins.
    stats_ = {};
    items_.clear();
    lights_.clear();
    flares_.clear();
    effects_->Clear();
}

void Renderer::Draw(Mesh& mesh, const Material& material, const glm::mat4& model,
                    const DrawOptions& options) {
    if (mesh.TriangleCount() == 0) return;
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    // The shader multiplies the material's colour by this tint, so an override is stored as the
    // ratio of the two in linear light. A material at 0.5 (linear 0.25) overridden with 1.0 gets a
    // tint of 4, and 0.25 * 4 = 1. Overridden draws can thus share a material and stay in one
    // instanced group. The floor of 1e-4 avoids dividing by zero.
    item.tint = options.overrides.baseColour
                    ? Linear(*options.overrides.baseColour) /
                          glm::max(Linear(material.baseColour), glm::vec4(1e-4f))
                    : glm::vec4(1.0f);
    // The shader adds this to the material's own emission, so it holds the difference and may be
    // negative. With linear values 0.2 for the material, 0.5 for the override and an intensity of
    // 2, it is 1.0 - 0.4 = 0.6, and the sum is the wanted 1.0.
    item.emission = options.overrides.emission
                        ? Linear(*options.overrides.emission) * material.emissionIntensity -
                              Linear(material.emission) * material.emissionIntensity
                        : glm::vec3(0.0f);
    item.bounds = mesh.Bounds().Transformed(model);
    item.layer = options.layer;
    item.castsShadows = options.castsShadows && material.castsShadows;
    items_.push_back(item);
}

void Renderer::Draw(const LodGroup& lods, const Material& material, const glm::mat4& model,
                    const DrawOptions& options) {
    // Uses the view given to BeginFrame, so that must have been called first. A null result means
    // that nothing is drawn at this distance.
    Mesh* mesh = lods.Select(model, view_, quality_.lodBias);
    if (mesh) Draw(*mesh, material, model, options);
}

void Renderer::Draw(const StaticBatch& batch) {
    for (const auto& chunk : batch.Chunks()) {
        DrawOptions options;
        options.layer = chunk.layer;
        options.castsShadows = chunk.castsShadows;
        // The model matrix is the identity, so a chunk's vertices must be in world space already.
        // The batch has to outlive EndFrame, since its meshes and materials are queued by pointer.
        Draw(*chunk.mesh, *chunk.material, glm::mat4(1.0f), options);
    }
}

void Renderer::AddLight(const LocalLight& light) {
    // The shader divides by the range, so a light without one must not get through.
    if (!quality_.localLights || light.range <= 0.0f) return;
    lights_.push_back(light);
}

void Renderer::DrawFlare(const glm::vec3& position, const glm::vec3& colour, float brightness,
                         float size) {
    if (!quality_.lensFlares || brightness <= 0.0f) return;
    flares_.push_back({position, colour, brightness, size});
}

// The caller's view adjusted to the real target and quality. At a scale of 0.6 a far plane of 1000
// m becomes 600 m and a layer limit of 200 m becomes 120 m. A layer limit of 0 stays 0 and so
// still means the far plane.
RenderView Renderer::EffectiveView() const {
    RenderView view = view_;
    view.aspect = height_ > 0 ? static_cast<float>(width_) / height_ : view.aspect;
    view.farPlane *= quality_.drawDistanceScale;
    for (auto& d : view.layerCullDistances)
        d *= quality_.drawDistanceScale;
    return view;
}

void Renderer::EndFrame() {
    const RenderView view = EffectiveView();
    CullItems(view);
    // Runs before BindTarget, so the framebuffer and viewport it leaves are replaced before the
    // scene is drawn. It also has to precede SetFrameUniforms, which reads the fitted shadow
    // matrix.
    RenderShadows(view);
    BindTarget();
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1.0f);
    // glClear obeys the depth mask, and the sky pass leaves it off. Without this line the depth of
    // the previous frame could survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetFrameUniforms(view);
    RenderOpaque(view);
    // Drawn after the opaque items, so covered pixels are rejected by depth, and before the
    // transparent ones, which write no depth and would be painted over.
    RenderSky(view);
    RenderTransparent(view);
    stats_.drawCalls += effects_->Render(view, environment_, *white_, stats_);
    RenderFlares(view);
    ResolveTarget();
    glBindVertexArray(0);
}

void Renderer::CullItems(const RenderView& view) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum = view.GetFrustum();
    for (auto& item : items_) {
        // Two distances, because they serve different ends: the centre orders transparent items,
        // while the nearest point of the box decides range culling and the order of opaque groups.
        item.distance = glm::length(item.bounds.Center() - view.position);
        item.nearest = item.bounds.Distance(view.position);
        if (item.nearest > view.CullDistance(item.layer) || !frustum.Intersects(item.bounds)) {
            ++stats_.culled;
            continue;
        }
        ++stats_.instances;
        const BlendMode blend = item.material->blend;
        if (blend == BlendMode::Transparent || blend == BlendMode::Additive) {
            transparent_.push_back(&item);
        } else {
            opaque_.push_back(&item);
        }
    }
    // Lights out of view cannot reach anything visible unless their sphere is in view.
    const size_t before = lights_.size();
    std::erase_if(lights_, [&](const LocalLight& l) {
        // This cube encloses the light's sphere, so a light may be kept without need but is not
        // dropped while its sphere is in view.
        Aabb reach(l.position - glm::vec3(l.range), l.position + glm::vec3(l.range));
        return !frustum.Intersects(reach);
    });
    (void)before;
    stats_.lights = static_cast<int>(lights_.size());
}

void Renderer::RenderShadows(const RenderView& view) {
    // Kept in a member because SetFrameUniforms and ShadowMapSize must agree with what was drawn
    // here.
    shadowsThisFrame_ = environment_.sun.shadows && quality_.shadowMapSize > 0;
    if (!shadowsThisFrame_) return;
    const float share = glm::clamp(environment_.sun.shadowResolution, 0.125f, 1.0f);
    // A map of 1024 texels with a share of 0.25 becomes 256 a side.
    shadowMap_->SetSize(std::max(1, static_cast<int>(quality_.shadowMapSize * share)));
    shadowMap_->Fit(view, environment_.sun.direction, quality_.shadowDistance);

    casters_.clear();
    const Frustum& volume = shadowMap_->Volume();
    // Goes through all the queued items and not just the visible ones, since something behind the
    // camera can still throw its shadow into view.
    for (const auto& item : items_) {
        if (!item.castsShadows) continue;
        const BlendMode blend = item.material->blend;
        if (blend == BlendMode::Transparent || blend == BlendMode::Additive) continue;
        if (item.bounds.Distance(view.position) > view.CullDistance(item.layer)) continue;
        if (!volume.Intersects(item.bounds)) continue;
        casters_.push_back(&item);
    }
    stats_.shadowCasters = static_cast<int>(casters_.size());
    // Grouped by mesh, so repeated casters become one instanced draw.
    std::sort(casters_.begin(), casters_.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->mesh != b->mesh) return a->mesh < b->mesh;
        return a->material < b->material;
    });

    shadowMap_->BeginRender();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // Both sides of each triangle are drawn, so a thin or open mesh casts a shadow whichever way
    // it faces the sun.
    glDisable(GL_CULL_FACE);
    programs_->depth.Use();
    programs_->depth.Set("uViewProj", shadowMap_->ViewProjection());
    DrawGroups(casters_, true);
    // Left on, the offset would shift the depths of the scene passes as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::SetFrameUniforms(const RenderView& view) {
    const Environment& env = environment_;
    const glm::vec3 sunColour = Linear(env.sun.colour) * env.sun.intensity;
    // Fills the uniforms that kAtmosphere declares. Use comes first because glUniform calls act on
    // the program in use.
    auto atmosphere = [&](ShaderProgram& p) {
        p.Use();
        p.Set("uCameraPos", view.position);
        // The environment stores the way the light travels, and the shaders want the way to the
        // sun. The direction must not be zero, as it couldn't be normalised.
        p.Set("uSunDir", -glm::normalize(env.sun.direction));
        p.Set("uSunColour", sunColour);
        p.Set("uZenith", Linear(env.zenith));
        p.Set("uHorizon", Linear(env.horizon));
        p.Set("uGround", Linear(env.ground));
        p.Set("uFogColour", Linear(env.fogColour));
        p.Set("uFogDensity", env.fogDensity);
        p.Set("uFogStart", env.fogStart);
        p.Set("uExposure", env.exposure);
    };
    atmosphere(programs_->sky);
    programs_->sky.Set("uSunDisc", env.sunDiscSize);
    programs_->sky.Set("uInverseViewProj", glm::inverse(view.ViewProjection()));
    // The lambda holds references to this function's locals, so it must not be called after
    // SetFrameUniforms returns.
    effects_->SetAtmosphere(atmosphere);

    for (ShaderProgram* lit : {&programs_->lit, &programs_->cutout}) {
        atmosphere(*lit);
        lit->Set("uViewProj", view.ViewProjection());
        lit->Set("uAmbient", env.ambientIntensity);
        lit->Set("uTexture", kTextureUnitMaterial);
        // Set even with shadows off: GL refuses a draw whose samplers of different types point at
        // the same texture unit, and both would default to unit 0.
        lit->Set("uShadowMap", kTextureUnitShadow);
        lit->Set("uShadows", shadowsThisFrame_ ? (quality_.softShadows ? 2 : 1) : 0);
        if (shadowsThisFrame_) {
            lit->Set("uShadowMatrix", shadowMap_->TextureMatrix());
            lit->Set("uShadowTexel", glm::vec2(1.0f / shadowMap_->Size()));
            // The offset follows the map's resolution: with texels 0.1 m wide it is 0.12 m.
            lit->Set("uShadowNormalOffset", shadowMap_->TexelWorldSize() * 1.2f);
            lit->Set("uShadowFade", kShadowEdgeFade);
        } else {
            // With shadows off the shader skips the lookup altogether.
            lit->Set("uShadowMatrix", glm::mat4(0.0f));
            lit->Set("uShadowNormalOffset", 0.0f);
        }
        lit->Set("uLightCount", 0);
    }
    if (shadowsThisFrame_) shadowMap_->BindTexture(kTextureUnitShadow);
}

void Renderer::RenderOpaque(const RenderView& view) {
    (void)view;
    // Brings equal material and mesh together, so that DrawGroups finds the longest runs. Distance
    // then orders the instances within a run from near to far.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material != b->material) return a->material < b->material;
        if (a->mesh != b->mesh) return a->mesh < b->mesh;
        return a->distance < b->distance;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Forgets the program and material of earlier passes, so that ApplyMaterial sets them again.
    // Materials are compared by address, and without this one edited since the last frame could
    // keep its old uniforms.
    programs_->current = nullptr;
    boundMaterial_ = nullptr;
    DrawGroups(opaque_, false);
}

void Renderer::RenderSky(const RenderView& view) {
    (void)view;
    // The sky lies at a depth of exactly 1, equal to the cleared value, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    programs_->sky.Use();
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
    // RenderTransparent doesn't set the depth function itself and relies on this being put back.
    glDepthFunc(GL_LESS);
}

void Renderer::RenderTransparent(const RenderView& view) {
    (void)view;
    if (transparent_.empty()) return;
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });
    glEnable(GL_DEPTH_TEST);
    // Transparent items are hidden by opaque ones but must not hide each other, so depth is tested
    // and not written. ApplyMaterial chooses the blend function for each material.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    programs_->current = nullptr;
    boundMaterial_ = nullptr;
    DrawGroups(transparent_, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Uploads the whole list at once, in list order; each group then reads its part from its first
// index. The byte vector is a member so that its memory is reused between calls.
void Renderer::UploadInstances(const std::vector<const DrawItem*>& items) {
    instanceData_.resize(items.size() * sizeof(Instance));
    auto* out = reinterpret_cast<Instance*>(instanceData_.data());
    for (size_t i = 0; i < items.size(); ++i) {
        out[i].model = items[i]->model;
        out[i].tint = items[i]->tint;
        out[i].emission = glm::vec4(items[i]->emission, 0.0f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Replacing the whole store lets the driver hand out new memory while earlier draws still read
    // the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size()),
                 instanceData_.data(), GL_STREAM_DRAW);
}

void Renderer::BindInstances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    // GLES 3.0 has no draw call with a first instance, so the start is built into the attribute
    // offsets. For first = 10 the matrix begins at byte 960 and the tint at 1024.
    auto at = [&](size_t offset) {
        return reinterpret_cast<const void*>(first * sizeof(Instance) + offset);
    };
    for (unsigned column = 0; column < 4; ++column) {
        const unsigned slot = kAttribModel0 + column;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(slot, 1);
    }
    glEnableVertexAttribArray(kAttribTint);
    glVertexAttribPointer(kAttribTint, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, tint)));
    glVertexAttribDivisor(kAttribTint, 1);
    glEnableVertexAttribArray(kAttribEmission);
    glVertexAttribPointer(kAttribEmission, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, emission)));
    glVertexAttribDivisor(kAttribEmission, 1);
}

void Renderer::DrawGroups(std::vector<const DrawItem*>& items, bool depthOnly) {
    if (items.empty()) return;
    UploadInstances(items);
    // Runs of draws that share mesh and material become one instanced draw each.
    struct Group {
        size_t first, last;
        float nearest;
    };
    std::vector<Group> groups;
    // Finds runs of neighbours: items A, A, B give the groups [0, 2) and [2, 3). Equal items that
    // are not adjacent stay apart, so the callers sort first, and the far-to-near order of
    // transparent items is kept.
    for (size_t first = 0; first < items.size();) {
        size_t last = first + 1;
        float nearest = items[first]->nearest;
        while (last < items.size() && items[last]->mesh == items[first]->mesh &&
               items[last]->material == items[first]->material) {
            nearest = glm::min(nearest, items[last]->nearest);
            ++last;
        }
        groups.push_back({first, last, nearest});
        first = last;
    }
    // Opaque groups go near to far, so hidden pixels fail the depth test early;
    // transparent items arrive already sorted far to near.
    const bool opaque = !depthOnly && !items.empty() &&
                        items.front()->material->blend != BlendMode::Transparent &&
                        items.front()->material->blend != BlendMode::Additive;
    // opaque_ and transparent_ never mix blend kinds, so the first item speaks for the whole list.
    // Sorting moves just the groups; each keeps its index into the uploaded instances.
    if (opaque) {
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.nearest < b.nearest; });
    }
    for (const Group& group : groups) {
        const DrawItem& head = *items[group.first];
        const auto count = static_cast<GLsizei>(group.last - group.first);
        if (!depthOnly) {
            ApplyMaterial(*head.material);
            // Lights are chosen once for the box round the whole group, so widely spread instances
            // compete for the same few lights.
            Aabb bounds;
            for (size_t i = group.first; i < group.last; ++i)
                bounds.Add(items[i]->bounds);
            ChooseLights(bounds);
        }
        // Comes before BindInstances, whose attribute pointers are recorded in whichever vertex
        // array is bound.
        head.mesh->Bind();
        BindInstances(group.first);
        const auto indices = static_cast<GLsizei>(head.mesh->IndexCount());
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
        // Widened before the product: 100,000 triangles in 30,000 instances make 3 billion, too
        // many for an int.
        const long long triangles = static_cast<long long>(head.mesh->TriangleCount()) * count;
        (depthOnly ? stats_.shadowTriangles : stats_.triangles) += triangles;
    }
}

void Renderer::ApplyMaterial(const Material& m) {
    ShaderProgram* program = m.blend == BlendMode::Cutout ? &programs_->cutout : &programs_->lit;
    if (program != programs_->current) {
        program->Use();
        programs_->current = program;
        // Uniform values belong to a program, so after a switch the material has to be sent again
        // even if it is the same one.
        boundMaterial_ = nullptr;
    }
    if (boundMaterial_ == &m) return;
    boundMaterial_ = &m;
    ShaderProgram& lit = *program;
    lit.Set("uBaseColour", Linear(m.baseColour));
    lit.Set("uUvScale", m.uvScale);
    lit.Set("uMetallic", m.metallic);
    lit.Set("uGloss", m.gloss);
    // A gloss of 0 gives an exponent of 2, 0.5 gives 64 and 1 gives 2048. The factor below grows
    // with it, from about 0.4 to 82, so a narrower highlight is also brighter.
    const float power = glm::exp2(m.gloss * 10.0f + 1.0f);
    lit.Set("uSpecPower", power);
    lit.Set("uSpecNorm", (power + 8.0f) / 25.13f);
    lit.Set("uReflectivity", m.reflectivity);
    lit.Set("uEmission", Linear(m.emission) * m.emissionIntensity);
    lit.Set("uUnlit", m.unlit ? 1 : 0);
    if (m.texture) {
        m.texture->Bind(kTextureUnitMaterial);
    } else {
        white_->Bind(kTextureUnitMaterial);
    }
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        // Enabled each time, because the shadow and sky passes and double-sided materials turn
        // culling off.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    if (m.blend == BlendMode::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void Renderer::ChooseLights(const Aabb& bounds) {
    ShaderProgram& lit = *programs_->current;
    // Capped by the size of the shader's arrays, whatever the quality settings ask for.
    const int limit = glm::min(quality_.maxLightsPerDraw, kMaxLights);
    if (lights_.empty() || limit <= 0) {
        lit.Set("uLightCount", 0);
        return;
    }
    // The nearest lights whose reach touches the draw.
    struct Candidate {
        float distance;
        const LocalLight* light;
    };
    Candidate chosen[kMaxLights];
    int count = 0;
    for (const auto& light : lights_) {
        float d = bounds.Distance(light.position);
        if (d > light.range) continue;
        if (count < limit) {
            chosen[count++] = {d, &light};
        } else {
            // Once the list is full, a nearer light replaces the furthest one chosen. With a limit
            // of 2 and distances 5, 3 and 4, the third light takes the place of the first.
            auto worst = std::max_element(chosen, chosen + count,
                                          [](auto& a, auto& b) { return a.distance < b.distance; });
            if (d < worst->distance) *worst = {d, &light};
        }
    }
    glm::vec4 posRange[kMaxLights], colour[kMaxLights], spot[kMaxLights];
    for (int i = 0; i < count; ++i) {
        const LocalLight& l = *chosen[i].light;
        const bool isSpot = l.type == LocalLight::Type::Spot;
        posRange[i] = glm::vec4(l.position, l.range);
        // The spare fourth components carry the cone. Inner and outer angles of 20 and 30 degrees
        // give cosines of 0.94 and 0.87; the inner angle must be the smaller, as smoothstep needs
        // its first edge below its second.
        colour[i] = glm::vec4(Linear(l.colour) * l.intensity,
                              isSpot ? glm::cos(glm::radians(l.innerAngle)) : 1.0f);
        spot[i] = glm::vec4(glm::normalize(l.direction),
                            isSpot ? glm::cos(glm::radians(l.outerAngle)) : -2.0f);
    }
    lit.Set("uLightCount", count);
    lit.Set("uLightPosRange", posRange, count);
    lit.Set("uLightColour", colour, count);
    lit.Set("uLightSpot", spot, count);
}

void Renderer::RenderFlares(const RenderView& view) {
    for (const auto& flare : flares_) {
        glm::vec2 screen;
        float depth;
        // A flare is dropped as a whole when its centre is behind the camera or off the screen.
        if (!view.Project(flare.position, screen, depth)) continue;
        if (screen.x < 0 || screen.y < 0 || screen.x > 1 || screen.y > 1) continue;
        effects_->AddFlare(view, flare.position, flare.colour, flare.brightness, flare.size);
    }
    if (!flares_.empty()) stats_.drawCalls += effects_->RenderFlares(view, *white_, stats_);
}

int Renderer::ShadowMapSize() const {
    return shadowsThisFrame_ ? shadowMap_->Size() : 0;
}

// BeginFrame derives the drawing size from this value, so set it between frames.
void Renderer::SetRenderScale(float scale) {
    renderScale_ = glm::clamp(scale, kMinRenderScale, 1.0f);
}

void Renderer::BindTarget() {
    const int samples = glm::min(quality_.msaaSamples, 4);
    // This target has the reduced size too and does its own stretching, so the scaled target is
    // used just when multisampling is off or refused.
    multisampled_ = samples > 1 && multisample_->Ensure(width_, height_, samples);
    if (multisampled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisample_->framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, Scaled() ? scaled_->framebuffer : 0);
    }
}

// A picture drawn smaller than the target is stretched, filtered, over it.
void Renderer::ResolveTarget() {
    if (multisampled_) {
        if (!multisample_->Resolve(targetWidth_, targetHeight_)) {
            LogWarning("[Renderer] this driver cannot resolve multisampling; drawing without it");
            multisample_->Release();
            // From the next frame on Ensure returns false, and BindTarget falls back to the scaled
            // target or the screen.
            multisample_->broken = true;
        }
    } else if (Scaled()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, targetWidth_, targetHeight_,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    // Leaves the screen bound at full size, so what is drawn after EndFrame isn't affected by the
    // render scale.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, targetWidth_, targetHeight_);
}

// Blocks until the GPU has completed all earlier commands, which makes it useful for timing and
// costly in a normal frame.
void Renderer::Finish() const {
    glFinish();
}

Image Renderer::Screenshot() const {
    // Reads the screen's own buffer at full size, so call it after EndFrame and before the buffers
    // are swapped, when its content may become undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadFramebuffer(targetWidth_, targetHeight_);
}

}  // namespace engine
