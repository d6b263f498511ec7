#pragma once
// The running game: one world, the window (none when headless), input, and
// the systems that step physics, draw and play sound, driven frame by frame.
//
// A frame: read events, advance the clocks, run the physics steps that are
// due (0.02 s of game time each, with a cap on catching up), Update, tweens,
// LateUpdate, draw, EndFrame, then pending scene loads. Headless, every frame
// is 1/60 s on every clock and nothing is drawn unless asked.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace engine {

struct RuntimeOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    bool phone = false;
    uint64_t seed = 1;
    std::filesystem::path profile;  // where progress is kept
};

/// A part of the engine that takes part in every frame.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void PhysicsStep(float /*dt*/) {}
    /// After the frame's physics steps, before Update.
    virtual void AfterPhysics() {}
    virtual void AfterUpdate() {}
    /// Draws the world and the UI into the current context.
    virtual void Draw(int /*width*/, int /*height*/) {}
    virtual void EndFrame() {}
};

/// Means over the frames since the last TakeStats(), and the worst frame.
struct FrameStats {
    int64_t count = 0;
    int64_t steps = 0;
    double updateMs = 0, physicsMs = 0, drawMs = 0, worstMs = 0;
    int64_t drawCalls = 0, triangles = 0;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    /// Opens the window (or, headless, nothing); false with one clear line on failure.
    bool Open();
    void AddSystem(std::shared_ptr<RuntimeSystem> system);

    void RunFrame();
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    World& GetWorld() { return world_; }
    Input& GetInput() { return input_; }
    Window* GetWindow() { return window_.get(); }
    const RuntimeOptions& Options() const { return options_; }
    bool Headless() const { return options_.headless; }

    /// Screen size in pixels (the window's, or the requested size when headless).
    int ScreenWidth() const;
    int ScreenHeight() const;
    /// The screen's edges that the UI keeps clear of: what the window reports,
    /// or, on the phone profile, a phone's cut-out and home bar.
    SafeAreaInsets SafeArea() const;

    /// Headless runs draw only while this is on, or for a screenshot.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool DrawsEveryFrame() const { return !options_.headless || drawEveryFrame_; }
    /// Draws the current frame and writes it as a PNG; false with the reason logged.
    bool Screenshot(const std::filesystem::path& file);

    /// What the platform would report: going to the background and back.
    void Suspend();
    void Resume();

    FrameStats TakeStats();
    FrameStats PeekStats() const;
    void AddDrawStats(int64_t drawCalls, int64_t triangles);

    /// Raised with true when the application goes to the background, false on return.
    Event<bool> onPause;

private:
    bool EnsureContext();
    void Draw();
    void HandleEvents();
    void StepClocks(double realSeconds);

    RuntimeOptions options_;
    World world_;
    Input input_;
    std::unique_ptr<Window> window_;
    std::vector<std::shared_ptr<RuntimeSystem>> systems_;
    bool quit_ = false;
    bool drawEveryFrame_ = false;
    bool suspended_ = false;
    double accumulator_ = 0;
    double lastReal_ = -1;
    FrameStats stats_;
};

}  // namespace engine
