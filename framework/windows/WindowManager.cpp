/*
 * Creates a scene's windows, then moves them on and off a list whose last entry is the top window.
 * Awake() instantiates the templates, deactivates them and registers their windows by class.
 * ShowWindow() looks a class up, appends its window and activates it; HideWindow() removes a
 * window and makes the last one left visible. Both tell listeners through events that are shared
 * by all managers, and Update() turns the back key into a call on the top window.
 */
#include "framework/windows/WindowManager.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/patterns/TypeName.h"
#include "framework/utilities/Device.h"

namespace {

engine::Static<engine::Handle<WindowManager>>& Current() {
    static engine::Static<engine::Handle<WindowManager>> current;
    return current;
}

struct WindowEvents {
    engine::Event<BaseWindow&> visible, hidden;
    engine::Event<> back;
};

WindowEvents& Events() {
    static WindowEvents events;
    return events;
}

// Registered once, during static initialisation. The events live outside any manager, so without
// this their listeners would survive a reset of the statics.
const bool kEventsReset = (engine::OnResetStatics([] {
                               Events().visible.Clear();
                               Events().hidden.Clear();
                               Events().back.Clear();
                           }),
                           true);

// Where the misuse came from, for the log.
std::string StackTrace() {
    constexpr int kMaxFrames = 24;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // backtrace_symbols() returns a single allocated block, so one free() releases all the
    // strings. On failure it is null and the trace stays empty.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    // Starts at 1 because frame 0 is this function itself.
    for (int i = 1; symbols && i < count; ++i)
        trace += std::string("  at ") + symbols.get()[i] + "\n";
    return trace;
}

}  // namespace

WindowManager* WindowManager::Instance() {
    return Current()->Get();
}

engine::Event<BaseWindow&>& WindowManager::OnSomeWindowVisible() {
    return Events().visible;
}

engine::Event<BaseWindow&>& WindowManager::OnSomeWindowHide() {
    return Events().hidden;
}

engine::Event<>& WindowManager::onBackWithoutWindow() {
    return Events().back;
}

std::string WindowManager::TypeName(const BaseWindow& window) {
    // typeid on a reference to a polymorphic class gives the object's actual class, not
    // BaseWindow.
    const std::string& registered = engine::TypeRegistry::NameOf(typeid(window));
    return registered.empty() ? Tarnwick::DesignPatterns::QualifiedTypeName(typeid(window))
                              : registered;
}

void WindowManager::Awake() {
    *Current() = engine::Handle<WindowManager>(this);
    for (const std::string& path : windowPrefabs) {
        engine::Object* object = AddChild(_container.Get(), path);
        if (!object) continue;
        BaseWindow* window = object->GetComponent<BaseWindow>();
        // Switched off before the check, so a template without a window stays out of sight too.
        object->SetActive(false);
        if (!window) {
            engine::LogError("[WindowManager] Template {} has no window", path);
            continue;
        }
        // For a second window of the same class only the component is destroyed; its object stays,
        // inactive.
        if (!RegisterWindowType(*window)) GetWorld().Destroy(window);
    }
}

void WindowManager::Start() {
    // The scene's name is known once its load has finished.
    if (engine::SceneManager::ActiveSceneName() == "MainMenu")
        if (BaseWindow* menu = FindWindowByName("MainMenu")) ShowWindow(typeid(*menu));
}

engine::Object* WindowManager::AddChild(engine::Object* parent, const std::string& templatePath) {
    engine::Object* object = engine::Resources::Instantiate(templatePath, parent);
    // Without a parent the object keeps the placing its template gave it.
    if (!object || !parent) return object;
    object->transform.localPosition = glm::vec3(0);
    object->transform.localRotation = glm::quat(1, 0, 0, 0);
    object->transform.localScale = glm::vec3(1);
    object->layer = parent->layer;
    if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) {
        // With stretched anchors, a zero offset and size delta make the rectangle match the
        // parent's.
        rect->anchoredPosition = glm::vec2(0);
        rect->sizeDelta = glm::vec2(0);
    }
    return object;
}

bool WindowManager::RegisterWindowType(BaseWindow& window) {
    // The key is the exact class, so a lookup by a base class does not find a window of a derived
    // one.
    const std::type_index type = typeid(window);
    if (_typeToWindow.contains(type)) {
        engine::LogError("This window type is already registered: {}", TypeName(window));
        return false;
    }
    _typeToWindow.emplace(type, engine::Handle<BaseWindow>(&window));
    return true;
}

BaseWindow* WindowManager::GetWindowByType(std::type_index windowType) {
    auto it = _typeToWindow.find(windowType);
    // An entry whose handle is empty is treated like a class that was never registered.
    if (it == _typeToWindow.end() || !it->second) {
        const std::string& name = engine::TypeRegistry::NameOf(windowType);
        engine::LogError("This window type is not registered: {}",
                         name.empty() ? std::string(windowType.name()) : name);
        return nullptr;
    }
    return it->second.Get();
}

BaseWindow* WindowManager::FindWindowByName(const std::string& typeName) {
    for (auto& [type, window] : _typeToWindow)
        if (window && TypeName(*window) == typeName) return window.Get();
    return nullptr;
}

BaseWindow* WindowManager::TopWindow() const {
    return _shownWindows.empty() ? nullptr : _shownWindows.back().Get();
}

std::vector<BaseWindow*> WindowManager::ShownWindows() const {
    std::vector<BaseWindow*> shown;
    for (const auto& window : _shownWindows)
        if (window) shown.push_back(window.Get());
    return shown;
}

void WindowManager::PlayClick() {
    if (auto* audio = Audio::AudioManager::Instance()) audio->PlayOneShot(Audio::AudioType::Click);
}

BaseWindow* WindowManager::ShowWindow(std::type_index windowType,
                                      const WindowShowSettings& settings) {
    BaseWindow* window = GetWindowByType(windowType);
    if (!window) {
        const std::string& name = engine::TypeRegistry::NameOf(windowType);
        engine::LogError("This window is null: {}\n{}", name.empty() ? windowType.name() : name,
                         StackTrace());
        return nullptr;
    }
    // A second entry for the same window would break the list, as HideWindow() erases only one.
    // The caller gets null here even though the window is on screen.
    if (window->isShown) {
        engine::LogError("This window is already shown: {}\n{}", TypeName(*window), StackTrace());
        return nullptr;
    }
    // Has to come before the append, while TopWindow() still returns the window beneath.
    if (!_shownWindows.empty() && !window->IsPopUp)
        if (BaseWindow* top = TopWindow()) top->SetIsVisible(false);
    _shownWindows.emplace_back(window);
    ++_shownWindowsCount;
    window->isShown = true;
    // Listeners and OnShow() find the window already listed, marked as shown and active.
    // SetIsVisible() comes after them, so OnShow() can fill the texts first.
    window->GetObject().SetActive(true);
    if (!Events().visible.Empty()) Events().visible.Raise(*window);
    window->OnShow(settings.windowData);
    window->SetIsVisible(true);
    PlayClick();
    return window;
}

void WindowManager::HideWindow(BaseWindow* window) {
    if (!window || !window->isShown) return;
    // The window need not be the top one; it is taken out from wherever it stands.
    auto it = std::find(_shownWindows.begin(), _shownWindows.end(), window);
    if (it == _shownWindows.end()) return;
    // Removed before OnHide(), so if OnHide() asks to hide the same window again, the search finds
    // nothing and the nested call ends.
    _shownWindows.erase(it);
    --_shownWindowsCount;
    window->OnHide();
    window->GetObject().SetActive(false);
    window->isShown = false;
    // With a menu below a pop-up, hiding the pop-up takes the count from 2 to 1 and makes the menu
    // visible; listeners then hear hidden for the pop-up and visible for the menu. If no window is
    // left, only hidden is raised.
    BaseWindow* top = TopWindow();
    if (top) top->SetIsVisible(true);
    if (!Events().hidden.Empty()) Events().hidden.Raise(*window);
    if (top && !Events().visible.Empty()) Events().visible.Raise(*top);
    PlayClick();
}

void WindowManager::HideWindow(std::type_index windowType) {
    // An unregistered class gives null, which the lookup has logged and the other overload
    // ignores.
    HideWindow(GetWindowByType(windowType));
}

void WindowManager::Update() {
    engine::Input* input = Device::Input();
    // GetKeyDown answers to the press and not to holding, so one press goes back one step at most.
    if (!input || !input->GetKeyDown(engine::Key::Escape)) return;
    if (BaseWindow* top = TopWindow())
        top->OnBack();
    else
        Events().back.Raise();
}
