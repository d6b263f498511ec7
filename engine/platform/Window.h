#pragma once
// The game's one window and its OpenGL ES 3.0 context. It also turns the
// system's events into engine::InputEvent, paces frames to a target rate and
// holds the safe-area insets that a phone profile sets. In offscreen mode it
// opens a real context with nothing on screen, for headless runs and tests.

#include "engine/input/InputEvent.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WindowOptions {
    std::string title = "Skarvel";
    int width = 1280;  // pixels
    int height = 720;  // pixels
    bool offscreen = false;
    bool resizable = true;
    bool vsync = false;
    int targetFrameRate = 0;  // frames per second; 0 runs unpaced
};

/// Screen edges that system bars or rounded corners cover, in pixels.
struct SafeAreaInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Window {
public:
    /// Opens the window and makes its context current; on failure logs one
    /// line saying why and returns null.
    static std::unique_ptr<Window> Open(const WindowOptions& options);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Appends every pending event to `out`. Gamepads are opened as they are
    /// plugged in, and closed when they go away.
    void PollEvents(std::vector<InputEvent>& out);

    /// Shows the frame, then waits out the rest of the frame when a target
    /// frame rate is set.
    void Present();
    /// Waits until everything drawn so far is on the target (an offscreen
    /// window is never presented, so nothing else completes its frames).
    void Finish();

    /// Drawable size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height);

    void SetTitle(const std::string& title);
    bool SetVsync(bool on);  // false when the driver refuses
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

    void SetSafeArea(SafeAreaInsets insets) { safeArea_ = insets; }
    SafeAreaInsets SafeArea() const { return safeArea_; }

    bool Offscreen() const { return offscreen_; }
    /// The GL driver's name and version, for the log.
    std::string Describe() const;

private:
    struct System;
    explicit Window(std::unique_ptr<System> system, bool offscreen);
    void RefreshSize();
    void WaitForFrameSlot();

    std::unique_ptr<System> system_;
    bool offscreen_ = false;
    int width_ = 0, height_ = 0;
    int targetFrameRate_ = 0;
    SafeAreaInsets safeArea_;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace engine
