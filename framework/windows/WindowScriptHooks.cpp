/*
 * Registers three readable states and one command with the engine's script hooks. Each state looks
 * up its singleton at the moment it is read and yields JSON null when there is none, so a script
 * can ask before the framework's objects exist. The command returns its error as text, and nullopt
 * stands for success.
 */
#include "framework/windows/WindowScriptHooks.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/ScriptHooks.h"
#include "engine/scene/Runtime.h"
#include "framework/localization/mv_Localization.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/WindowManager.h"

namespace {

// Loads a scene and runs frames until it is the active one.
std::optional<std::string> Scene(const std::vector<std::string>& words) {
    if (words.size() != 1) return "scene takes a scene name";
    if (!engine::Runtime::Exists()) return "the game is not running";
    if (!engine::SceneManager::LoadScene(words[0])) return "no scene named '" + words[0] + "'";
    engine::Runtime::Get().RunFrame();
    engine::Runtime::Get().RunFrame();  // its objects start
    // LoadScene's result tells whether the load was accepted; comparing the active name after the
    // two frames tells whether it took effect.
    if (engine::SceneManager::ActiveSceneName() != words[0]) return words[0] + " did not load";
    return std::nullopt;
}

}  // namespace

void AddWindowScriptHooks() {
    using engine::ScriptHooks;
    ScriptHooks::AddState("windows", []() -> nlohmann::json {
        WindowManager* manager = WindowManager::Instance();
        if (!manager) return nullptr;
        // Starting from an array makes "no windows shown" read as [], distinct from the null
        // above.
        nlohmann::json shown = nlohmann::json::array();
        for (BaseWindow* window : manager->ShownWindows())
            shown.push_back(WindowManager::TypeName(*window));
        return shown;
    });
    ScriptHooks::AddState("language", []() -> nlohmann::json {
        mv_Localization* localization = mv_Localization::Instance();
        if (!localization) return nullptr;
        return localization->GetCurrentLanguage().LanguageName;
    });
    ScriptHooks::AddState("message", []() -> nlohmann::json {
        GlobalMessage* message = GlobalMessage::Instance();
        if (!message) return nullptr;
        // An empty string means the message object exists but is not showing or has no label; null
        // means there is no object.
        if (!message->IsShowing() || !message->_message) return "";
        return message->_message->text;
    });
    ScriptHooks::AddCommand("scene", Scene);
}
