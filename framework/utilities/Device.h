#pragma once
// What the game asks of the device it runs on, in one place: the screen and
// its safe area, the render resolution, the frame-rate target and the quality
// level, the build profile, memory and language, the input state and
// quitting. It reads the running engine; tests set the values directly.

#include <string>

#include "engine/ui/Geometry.h"

namespace engine {
class Window;
class Input;
}  // namespace engine

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

enum class DevicePlatform { Android, Ios, Desktop, Web };

class Device {
public:
    /// The frame's input: the runtime's; null without a runtime.
    static engine::Input* Input();
    static engine::Window* Window();

    static int ScreenWidth();
    static int ScreenHeight();
    /// Screen pixels, bottom-left origin.
    static engine::ui::Rect SafeArea();
    static ScreenOrientation Orientation();

    /// The size the 3D scene is drawn at; the screen's own size until set.
    static void SetResolution(int width, int height, bool fullScreen);
    static int ResolutionWidth();
    static int ResolutionHeight();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    /// The engine's drawing quality, Low 0 to VeryHigh 3.
    static void SetQualityLevel(int level);
    static int QualityLevel();

    /// The phone build profile (`--phone`): touch controls, safe area, phone settings.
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
