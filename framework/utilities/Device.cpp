/*
 * Answers questions about the device from the running engine, with one shared DeviceState for the
 * values that were set. The setters for resolution, frame rate and quality store first and then
 * tell the window or renderer if there is one, so their getters work without either. Platform,
 * memory and language prefer a set value and otherwise ask the runtime or the system. Without a
 * runtime, input and window are null and the platform is Desktop unless set.
 */
#include "framework/utilities/Device.h"

#include <optional>

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/platform/System.h"
#include "engine/platform/Window.h"
#include "engine/render/Quality.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/render/RenderSystem.h"
#include "engine/ui/Screen.h"

namespace {

struct DeviceState {
    int resolutionWidth = 0;  // 0: the screen's own
    int resolutionHeight = 0;
    int targetFrameRate = 0;
    int qualityLevel = 3;
    std::optional<DevicePlatform> platform;  // unset: from the runtime's profile
    int memoryMegabytes = 0;                 // 0: ask the system
    std::string language;                    // empty: ask the system
};

DeviceState& State() {
    static engine::Static<DeviceState> state;
    return *state;
}

}  // namespace

engine::Input* Device::Input() {
    return engine::Runtime::Exists() ? &engine::Runtime::Get().GetInput() : nullptr;
}

engine::Window* Device::Window() {
    return engine::Runtime::Exists() ? engine::Runtime::Get().GetWindow() : nullptr;
}

int Device::ScreenWidth() {
    return engine::ui::Screen::Width();
}

int Device::ScreenHeight() {
    return engine::ui::Screen::Height();
}

engine::ui::Rect Device::SafeArea() {
    return engine::ui::Screen::SafeArea();
}

ScreenOrientation Device::Orientation() {
    // Only two of the four orientations come out of this, and a square screen counts as landscape.
    return ScreenWidth() >= ScreenHeight() ? ScreenOrientation::LandscapeLeft
                                           : ScreenOrientation::Portrait;
}

// The window keeps its size; the world is drawn at the share of it that the
// new width makes, and stretched over it. The UI stays at the screen's size.
void Device::SetResolution(int width, int height, bool /*fullScreen*/) {
    State().resolutionWidth = width;
    State().resolutionHeight = height;
    // Only the width makes the scale: 1280 on a screen 2560 wide gives 0.5. The check on
    // ScreenWidth() keeps the divisor from being zero.
    if (engine::RenderSystem* render = engine::RenderSystem::Get(); render && ScreenWidth() > 0)
        render->SetRenderScale(static_cast<float>(width) / static_cast<float>(ScreenWidth()));
}

int Device::ResolutionWidth() {
    return State().resolutionWidth > 0 ? State().resolutionWidth : ScreenWidth();
}

int Device::ResolutionHeight() {
    return State().resolutionHeight > 0 ? State().resolutionHeight : ScreenHeight();
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
    if (engine::Window* window = Window()) window->SetTargetFrameRate(framesPerSecond);
}

int Device::TargetFrameRate() {
    return State().targetFrameRate;
}

void Device::SetQualityLevel(int level) {
    State().qualityLevel = level;
    // The number is cast as it stands, so level has to be one of the engine's levels, 0 to 3.
    if (engine::RenderSystem* render = engine::RenderSystem::Get())
        render->SetQuality(engine::QualityFor(static_cast<engine::QualityLevel>(level)));
}

int Device::QualityLevel() {
    return State().qualityLevel;
}

bool Device::IsPhone() {
    const DevicePlatform platform = Platform();
    return platform == DevicePlatform::Android || platform == DevicePlatform::Ios;
}

DevicePlatform Device::Platform() {
    if (State().platform) return *State().platform;
    // Without a set platform only Android or Desktop can result; Ios and Web come from SetPlatform
    // alone.
    const bool phone = engine::Runtime::Exists() && engine::Runtime::Get().Options().phone;
    return phone ? DevicePlatform::Android : DevicePlatform::Desktop;
}

void Device::SetPlatform(DevicePlatform platform) {
    State().platform = platform;
}

int Device::SystemMemoryMegabytes() {
    // Setting zero or less hands the question back to the system.
    if (State().memoryMegabytes > 0) return State().memoryMegabytes;
    return static_cast<int>(engine::SystemMemoryMB());
}

void Device::SetSystemMemoryMegabytes(int megabytes) {
    State().memoryMegabytes = megabytes;
}

std::string Device::SystemLanguage() {
    // Setting an empty name brings the system's language back.
    return State().language.empty() ? engine::SystemLanguageName() : State().language;
}

void Device::SetSystemLanguage(std::string name) {
    State().language = std::move(name);
}

void Device::Quit() {
    engine::RequestQuit();
    // QuitRequested() reads the engine-wide request made above, which needs no runtime; an
    // existing runtime is told separately.
    if (engine::Runtime::Exists()) engine::Runtime::Get().RequestQuit();
}

bool Device::QuitRequested() {
    return engine::QuitRequested();
}
