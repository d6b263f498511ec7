#pragma once
// The windows of one scene. On creation it makes one object of every window
// template listed for the scene and registers each by its exact class; then
// it shows and hides windows by class, keeping the shown ones in show order
// (the last is the top window). The back key hides the top window, or, with
// no window shown, tells whoever listens (the driving scene opens its pause
// window). Misuse is logged and yields no window.

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/WindowShowSettings.h"

class WindowManager : public engine::Component {
public:
    engine::Handle<engine::Object> _container;  // parent of the window objects
    std::vector<std::string> windowPrefabs;     // template resource paths

    void Fields(engine::FieldList& field) override {
        field("_container", _container);
        field("windowPrefabs", windowPrefabs);
    }

    /// The manager of the current scene: the last one made.
    static WindowManager* Instance();
    /// Raised when a window is shown (before its OnShow) and, after a hide,
    /// for the window that became the top.
    static engine::Event<BaseWindow&>& OnSomeWindowVisible();
    /// Raised after a window was hidden.
    static engine::Event<BaseWindow&>& OnSomeWindowHide();
    /// Raised for the back key when no window is shown.
    static engine::Event<>& onBackWithoutWindow();

    BaseWindow* ShowWindow(std::type_index windowType, const WindowShowSettings& settings =
                                                           WindowShowSettings::settingsDefault());
    template <class T>
    T* ShowWindow(const WindowShowSettings& settings = WindowShowSettings::settingsDefault()) {
        return static_cast<T*>(ShowWindow(typeid(T), settings));
    }
    void HideWindow(BaseWindow* window);
    void HideWindow(std::type_index windowType);
    BaseWindow* GetWindowByType(std::type_index windowType);
    template <class T>
    T* GetWindowByType() {
        return static_cast<T*>(GetWindowByType(typeid(T)));
    }
    /// The registered window whose class has this content name, or null.
    BaseWindow* FindWindowByName(const std::string& typeName);
    bool IsHaveTopWindow() const { return !_shownWindows.empty(); }
    BaseWindow* TopWindow() const;
    bool RegisterWindowType(BaseWindow& window);
    /// Makes an object of the template under `parent`, filling it.
    static engine::Object* AddChild(engine::Object* parent, const std::string& templatePath);

    /// The shown windows, bottom first.
    std::vector<BaseWindow*> ShownWindows() const;
    int ShownWindowsCount() const { return _shownWindowsCount; }
    /// The content name of a window's class.
    static std::string TypeName(const BaseWindow& window);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    static void PlayClick();

    std::map<std::type_index, engine::Handle<BaseWindow>> _typeToWindow;
    std::vector<engine::Handle<BaseWindow>> _shownWindows;
    int _shownWindowsCount = 0;
};
