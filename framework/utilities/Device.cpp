#include "framework/utilities/Device.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace {

constexpr int kHeadlessWidth = 1280;  // pixels
constexpr int kHeadlessHeight = 720;  // pixels
constexpr int kBytesPerMegabyte = 1024 * 1024;

struct DeviceState {
    engine::Window* window = nullptr;
    engine::Input* input = nullptr;
    int width = kHeadlessWidth;
    int height = kHeadlessHeight;
    std::optional<ScreenRect> safeArea;
    int resolutionWidth = 0;  // 0: the screen's own
    int resolutionHeight = 0;
    int targetFrameRate = 0;
    int qualityLevel = 3;
    DevicePlatform platform = DevicePlatform::Desktop;
    int memoryMegabytes = 0;  // 0: ask the system
    std::string language;     // empty: ask the environment
    bool quit = false;
};

DeviceState& State() {
    static engine::Static<DeviceState> state;
    return *state;
}

int SystemMemoryFromOs() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / kBytesPerMegabyte);
}

// The language of the environment's locale, by its English name.
std::string LanguageFromEnvironment() {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string_view locale;
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) {
            locale = value;
            break;
        }
    struct Entry {
        std::string_view code, name;
    };
    static constexpr Entry kLanguages[] = {
        {"ru", "Russian"},    {"uk", "Ukrainian"}, {"be", "Byelorussian"}, {"en", "English"},
        {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},      {"it", "Italian"},
        {"pt", "Portuguese"}, {"tr", "Turkish"},   {"pl", "Polish"},       {"ja", "Japanese"},
        {"zh", "Chinese"},    {"ko", "Korean"}};
    for (const Entry& entry : kLanguages)
        if (locale.substr(0, 2) == entry.code) return std::string(entry.name);
    return "English";
}

engine::Event<int, int>& ResolutionEvent() {
    static engine::Event<int, int> event;
    return event;
}

engine::Event<int>& QualityEvent() {
    static engine::Event<int> event;
    return event;
}

const bool kEventsReset = (engine::OnResetStatics([] {
                               ResolutionEvent().Clear();
                               QualityEvent().Clear();
                           }),
                           true);

}  // namespace

void Device::AttachWindow(engine::Window* window) {
    State().window = window;
    if (window && State().targetFrameRate > 0) window->SetTargetFrameRate(State().targetFrameRate);
}

void Device::AttachInput(engine::Input* input) {
    State().input = input;
}

engine::Window* Device::Window() {
    return State().window;
}

engine::Input* Device::Input() {
    return State().input;
}

int Device::ScreenWidth() {
    return State().window ? State().window->Width() : State().width;
}

int Device::ScreenHeight() {
    return State().window ? State().window->Height() : State().height;
}

ScreenRect Device::SafeArea() {
    const float w = static_cast<float>(ScreenWidth());
    const float h = static_cast<float>(ScreenHeight());
    if (auto* window = State().window) {
        engine::SafeAreaInsets in = window->SafeArea();
        return ScreenRect{float(in.left), float(in.bottom), w - float(in.left + in.right),
                          h - float(in.top + in.bottom)};
    }
    return State().safeArea.value_or(ScreenRect{0, 0, w, h});
}

ScreenOrientation Device::Orientation() {
    return ScreenWidth() >= ScreenHeight() ? ScreenOrientation::LandscapeLeft
                                           : ScreenOrientation::Portrait;
}

void Device::SetScreen(int width, int height, ScreenRect safeArea) {
    State().width = width;
    State().height = height;
    State().safeArea = safeArea;
}

void Device::SetResolution(int width, int height, bool /*fullScreen*/) {
    State().resolutionWidth = width;
    State().resolutionHeight = height;
    ResolutionEvent().Raise(width, height);
}

int Device::ResolutionWidth() {
    return State().resolutionWidth > 0 ? State().resolutionWidth : ScreenWidth();
}

int Device::ResolutionHeight() {
    return State().resolutionHeight > 0 ? State().resolutionHeight : ScreenHeight();
}

engine::Event<int, int>& Device::onResolutionChanged() {
    return ResolutionEvent();
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
    if (auto* window = State().window) window->SetTargetFrameRate(framesPerSecond);
}

int Device::TargetFrameRate() {
    return State().targetFrameRate;
}

void Device::SetQualityLevel(int level) {
    State().qualityLevel = level;
    QualityEvent().Raise(level);
}

int Device::QualityLevel() {
    return State().qualityLevel;
}

engine::Event<int>& Device::onQualityLevelChanged() {
    return QualityEvent();
}

bool Device::IsPhone() {
    return State().platform == DevicePlatform::Android || State().platform == DevicePlatform::Ios;
}

DevicePlatform Device::Platform() {
    return State().platform;
}

void Device::SetPlatform(DevicePlatform platform) {
    State().platform = platform;
}

int Device::SystemMemoryMegabytes() {
    return State().memoryMegabytes > 0 ? State().memoryMegabytes : SystemMemoryFromOs();
}

void Device::SetSystemMemoryMegabytes(int megabytes) {
    State().memoryMegabytes = megabytes;
}

std::string Device::SystemLanguage() {
    return State().language.empty() ? LanguageFromEnvironment() : State().language;
}

void Device::SetSystemLanguage(std::string name) {
    State().language = std::move(name);
}

void Device::Quit() {
    State().quit = true;
}

bool Device::QuitRequested() {
    return State().quit;
}
