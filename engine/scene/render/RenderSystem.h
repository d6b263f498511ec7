#pragma once
// Draws the world each frame: the main camera's view, the sun and lamps, and
// every enabled mesh renderer at its object. Other systems (the UI) draw after
// it. Keeps the frame's draw figures for the state.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Quality.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Renderer;
class Texture;

class RenderSystem : public RuntimeSystem {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;

    static RenderSystem* Get();

    void Draw(int width, int height) override;
    /// A frame that draws nothing (headless) still finds what the camera sees.
    void EndFrame() override;
    /// The renderer, made on the first draw; null before it or when the driver failed.
    Renderer* GetRenderer() { return renderer_.get(); }
    void SetQuality(const QualitySettings& quality);
    const QualitySettings& Quality() const { return quality_; }
    /// The share of the screen's width and height the world is drawn at (0.1 to 1).
    void SetRenderScale(float scale);
    float RenderScale() const { return renderScale_; }

    /// Extra submissions (particles, trails, flares) run inside each frame.
    using Submitter = std::function<void(Renderer&)>;
    int AddSubmitter(Submitter submit);
    void RemoveSubmitter(int id);

    /// The picture at a resource path (a PNG under the content roots), loaded
    /// once and shared; null, with one logged error, when there is none.
    /// Needs the renderer's GL context, so only during Draw.
    std::shared_ptr<Texture> TextureAt(const std::string& path);

private:
    RenderView MainView(int width, int height) const;

    Runtime& runtime_;
    std::unique_ptr<Renderer> renderer_;
    QualitySettings quality_;
    float renderScale_ = 1.0f;
    bool failed_ = false;
    std::vector<std::pair<int, Submitter>> submitters_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    int nextSubmitter_ = 1;
};

}  // namespace engine
