#pragma once
// What the game asks of the device it runs on: the screen and its safe area,
// the render resolution and frame-rate target, the engine's quality level,
// memory and language, the input state and quitting. The app attaches its
// window and input; without them (headless tests) the values are plain
// numbers that tests may set.

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Window;
class Input;
}  // namespace engine

/// A rectangle in screen pixels, origin at the bottom-left corner.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

enum class DevicePlatform { Android, Ios, Desktop, Web };

class Device {
public:
    static void AttachWindow(engine::Window* window);
    static void AttachInput(engine::Input* input);
    static engine::Window* Window();
    /// The frame's input state; null when none is attached.
    static engine::Input* Input();

    static int ScreenWidth();
    static int ScreenHeight();
    static ScreenRect SafeArea();
    static ScreenOrientation Orientation();
    /// For tests and tools without a window.
    static void SetScreen(int width, int height, ScreenRect safeArea);

    /// The size the 3D scene is drawn at; the screen's own size until set.
    static void SetResolution(int width, int height, bool fullScreen);
    static int ResolutionWidth();
    static int ResolutionHeight();
    static engine::Event<int, int>& onResolutionChanged();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    static void SetQualityLevel(int level);
    static int QualityLevel();
    static engine::Event<int>& onQualityLevelChanged();

    /// The phone build profile: touch controls, safe area, phone-only settings.
    static bool IsPhone();
    static DevicePlatform Platform();
    static void SetPlatform(DevicePlatform platform);

    static int SystemMemoryMegabytes();
    static void SetSystemMemoryMegabytes(int megabytes);
    /// The device language's English name ("Russian", "English").
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string name);

    /// Asks the app to quit at the end of the frame.
    static void Quit();
    static bool QuitRequested();
};
