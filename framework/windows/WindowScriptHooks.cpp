#include "framework/windows/WindowScriptHooks.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/ScriptHooks.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiQuery.h"
#include "framework/localization/mv_Localization.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/WindowManager.h"

namespace {

std::optional<std::string> Tap(const std::vector<std::string>& words) {
    if (words.size() != 1) return "tap takes the name of an element";
    if (!engine::Runtime::Exists()) return "the game is not running";
    engine::Runtime& runtime = engine::Runtime::Get();
    // What the last frame made (a list of buttons) is placed by the next layout; place it now.
    engine::ui::RunLayout(runtime.GetWorld());
    const engine::ui::TapTarget target = engine::ui::FindTapTarget(runtime.GetWorld(), words[0]);
    if (!target.Ok()) return "cannot tap " + words[0] + ": " + target.reason;
    engine::InputEvent event;
    event.mouseButton = 1;
    event.x = target.windowPixel.x;
    event.y = target.windowPixel.y;
    event.type = engine::InputEvent::Type::MouseMove;
    runtime.GetInput().Handle(event);
    event.type = engine::InputEvent::Type::MouseDown;
    runtime.GetInput().Handle(event);
    runtime.RunFrame();
    event.type = engine::InputEvent::Type::MouseUp;
    runtime.GetInput().Handle(event);
    runtime.RunFrame();
    return std::nullopt;
}

// Loads a scene and runs frames until it is the active one.
std::optional<std::string> Scene(const std::vector<std::string>& words) {
    if (words.size() != 1) return "scene takes a scene name";
    if (!engine::Runtime::Exists()) return "the game is not running";
    if (!engine::SceneManager::LoadScene(words[0])) return "no scene named '" + words[0] + "'";
    engine::Runtime::Get().RunFrame();
    engine::Runtime::Get().RunFrame();  // its objects start
    if (engine::SceneManager::ActiveSceneName() != words[0]) return words[0] + " did not load";
    return std::nullopt;
}

}  // namespace

void AddWindowScriptHooks() {
    using engine::ScriptHooks;
    ScriptHooks::AddState("windows", []() -> nlohmann::json {
        WindowManager* manager = WindowManager::Instance();
        if (!manager) return nullptr;
        nlohmann::json shown = nlohmann::json::array();
        for (BaseWindow* window : manager->ShownWindows())
            shown.push_back(WindowManager::TypeName(*window));
        return shown;
    });
    ScriptHooks::AddState("buttons", []() -> nlohmann::json {
        if (!engine::Runtime::Exists()) return nullptr;
        return engine::ui::TappableControls(engine::Runtime::Get().GetWorld());
    });
    ScriptHooks::AddState("texts", []() -> nlohmann::json {
        if (!engine::Runtime::Exists()) return nullptr;
        return engine::ui::VisibleTexts(engine::Runtime::Get().GetWorld());
    });
    ScriptHooks::AddState("language", []() -> nlohmann::json {
        mv_Localization* localization = mv_Localization::Instance();
        if (!localization) return nullptr;
        return localization->GetCurrentLanguage().LanguageName;
    });
    ScriptHooks::AddState("message", []() -> nlohmann::json {
        GlobalMessage* message = GlobalMessage::Instance();
        if (!message) return nullptr;
        if (!message->IsShowing() || !message->_message) return "";
        return message->_message->text;
    });
    ScriptHooks::AddCommand("tap", Tap);
    ScriptHooks::AddCommand("scene", Scene);
}
