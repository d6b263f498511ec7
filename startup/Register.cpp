#include "startup/Register.h"

#include <nlohmann/json.hpp>

#include "engine/core/ScriptHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "garage/news/NewsLoader.h"
#include "garage/news/NewsWindow.h"
#include "startup/StartupController.h"
#include "startup/debug/DebugConsole.h"
#include "startup/ui/StartupBar.h"
#include "startup/ui/StartupView.h"

namespace startup {

void RegisterStartupTypes() {
    using engine::TypeRegistry;
    TypeRegistry::RegisterComponent<StartupController>("Startup.StartupController");
    TypeRegistry::RegisterComponent<StartupView>("Startup.StartupView");
    TypeRegistry::RegisterComponent<StartupBar>("Startup.StartupBar");
    TypeRegistry::RegisterComponent<DebugConsole>("Startup.DebugConsole");
    // While the first scene runs: the step now running and the bar's title.
    engine::ScriptHooks::AddState("startup", []() -> nlohmann::json {
        auto* controller = engine::World::Current().FindObjectOfType<StartupController>();
        if (!controller) return nullptr;
        nlohmann::json state = {{"step", controller->CurrentStep()}};
        if (controller->_bar && controller->_bar->_titleLabel)
            state["bar"] = controller->_bar->_titleLabel->text;
        return state;
    });
    // What start-up fetched for the main menu's news popup, and whether the
    // popup shows its picture or still loads it.
    engine::ScriptHooks::AddState("news", [] {
        auto* popup = engine::World::Current().FindObjectOfType<UI::News::NewsWindow>();
        return nlohmann::json{{"items", SuperNews::NewsLoader::Items().size()},
                              {"shown", SuperNews::NewsLoader::WasShown()},
                              {"picture", popup && popup->ShowsPicture()},
                              {"loading", popup && popup->LoadsPicture()}};
    });
}

}  // namespace startup
