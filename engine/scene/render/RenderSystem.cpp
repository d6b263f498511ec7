/*
 * Builds the renderer on the first draw, then submits each frame in a fixed order: view, sky,
 * lights, meshes, extra submitters. Quality and render scale live in members as well as in the
 * renderer, so they can be set before it exists. Draw marks which meshes the camera sees while
 * submitting them, and EndFrame runs the same test when frames are not drawn. Textures are cached
 * by path, failures included.
 */
#include "engine/scene/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/scene/render/SkySettings.h"

namespace engine {
namespace {
RenderSystem* gSystem = nullptr;

// A directional light overwrites the one sun entry, so with several the last one found wins; spots
// and points each become a local light of their own.
void SubmitLights(World& world, Renderer& renderer) {
    Environment& environment = renderer.GetEnvironment();
    for (Light* light : world.FindObjectsOfType<Light>()) {
        const Transform& t = light->GetTransform();
        glm::vec3 colour(light->Colour.r, light->Colour.g, light->Colour.b);
        if (light->Type == Light::Kind::Directional) {
            environment.sun.direction = t.Forward();
            environment.sun.colour = colour;
            environment.sun.intensity = light->Intensity;
            environment.sun.shadows = light->Shadows;
            environment.sun.shadowResolution = light->ShadowResolution;
            continue;
        }
        LocalLight local;
        local.type =
            light->Type == Light::Kind::Spot ? LocalLight::Type::Spot : LocalLight::Type::Point;
        local.position = t.Position();
        local.direction = t.Forward();
        local.colour = colour;
        local.intensity = light->Intensity;
        local.range = light->Range;
        // SpotAngle is the full cone and the renderer takes half angles: 60 gives an outer angle
        // of 30 and an inner one of 21.
        local.outerAngle = light->SpotAngle * 0.5f;
        local.innerAngle = local.outerAngle * 0.7f;
        renderer.AddLight(local);
    }
}
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
    gSystem = this;
}

RenderSystem::~RenderSystem() {
    textures_.clear();  // before the renderer and its context go
    // A system made later has taken over the pointer by now, and destroying this one must not
    // clear it.
    if (gSystem == this) gSystem = nullptr;
}

std::shared_ptr<Texture> RenderSystem::TextureAt(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::shared_ptr<Texture> texture;
    if (auto file = Resources::Find(path, ".png"))
        texture = LoadTexture(file->string());
    else
        LogError("[RenderSystem] no picture at '{}'", path);
    // A failed lookup is stored as null too, so a missing picture is searched for and logged only
    // once.
    textures_[path] = texture;
    return texture;
}

RenderSystem* RenderSystem::Get() {
    return gSystem;
}

void RenderSystem::SetQuality(const QualitySettings& quality) {
    quality_ = quality;
    if (renderer_) renderer_->SetQuality(quality);
}

void RenderSystem::SetRenderScale(float scale) {
    renderScale_ = scale;
    if (renderer_) renderer_->SetRenderScale(scale);
}

int RenderSystem::AddSubmitter(Submitter submit) {
    // Ids count up and are not handed out again, so removing a stale id cannot drop somebody
    // else's submitter.
    submitters_.emplace_back(nextSubmitter_, std::move(submit));
    return nextSubmitter_++;
}

void RenderSystem::RemoveSubmitter(int id) {
    std::erase_if(submitters_, [id](const auto& entry) { return entry.first == id; });
}

RenderView RenderSystem::MainView(int width, int height) const {
    Camera* camera = Camera::Main();
    // A height of 0 counts as 1 to keep the division finite; with no main camera the caller gets a
    // default view.
    return camera ? camera->View(float(width) / float(std::max(1, height))) : RenderView{};
}

// After the frame, when the camera has moved and the game has destroyed what it
// meant to, as a drawn frame would see it.
void RenderSystem::EndFrame() {
    // Draw has already marked the meshes when every frame is drawn.
    if (runtime_.DrawsEveryFrame()) return;
    const Frustum frustum = MainView(runtime_.ScreenWidth(), runtime_.ScreenHeight()).GetFrustum();
    for (MeshRenderer* mesh : runtime_.GetWorld().FindObjectsOfType<MeshRenderer>()) {
        MeshPtr data = mesh->GetMesh();
        if (!data) continue;
        const glm::mat4 model = mesh->GetTransform().LocalToWorld();
        mesh->SetVisibleThisFrame(frustum.Intersects(data->Bounds().Transformed(model)));
    }
}

void RenderSystem::Draw(int width, int height) {
    if (failed_) return;
    if (!renderer_) {
        renderer_ = Renderer::Create();
        if (!renderer_) {
            // Remembered so that later frames neither retry nor log the error again.
            failed_ = true;
            LogError("[RenderSystem] the renderer could not start; nothing will be drawn");
            return;
        }
        renderer_->SetQuality(quality_);
        renderer_->SetRenderScale(renderScale_);
    }
    World& world = runtime_.GetWorld();
    const RenderView view = MainView(width, height);
    renderer_->BeginFrame(view, width, height);
    // The sky fills in everything but the sun, which SubmitLights writes next.
    if (const SkySettings* sky = world.FindObjectOfType<SkySettings>())
        sky->ApplyTo(renderer_->GetEnvironment());
    SubmitLights(world, *renderer_);
    Frustum frustum = view.GetFrustum();
    for (MeshRenderer* mesh : world.FindObjectsOfType<MeshRenderer>()) {
        MeshPtr data = mesh->GetMesh();
        if (!data) continue;
        glm::mat4 model = mesh->GetTransform().LocalToWorld();
        // The shared material belongs to every renderer of the same description,
        // texture path included, so its texture is loaded once for all of them.
        auto& material = const_cast<engine::Material&>(mesh->DrawMaterial());
        // A path without a picture leaves the material's texture null and comes back here each
        // frame, where the cached null answers it.
        if (!material.texture && !mesh->Material.texture.empty())
            material.texture = TextureAt(mesh->Material.texture);
        // This only records the result; a mesh outside the view is submitted all the same.
        mesh->SetVisibleThisFrame(frustum.Intersects(data->Bounds().Transformed(model)));
        DrawOptions options;
        options.layer = mesh->GetObject().layer;
        options.castsShadows = mesh->CastShadows;
        options.overrides = mesh->Overrides();
        renderer_->Draw(*data, mesh->DrawMaterial(), model, options);
    }
    // Iterates over a copy, so a submitter may add or remove submitters while it runs; the change
    // takes effect from the next frame.
    auto submitters = submitters_;
    for (auto& [id, submit] : submitters)
        submit(*renderer_);
    renderer_->EndFrame();
    const RenderStats& stats = renderer_->Stats();
    runtime_.AddDrawStats(stats.drawCalls, stats.triangles);
}

}  // namespace engine
