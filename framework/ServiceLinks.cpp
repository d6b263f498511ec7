// Calls upward into services/ (listed in docs/architecture.md): the services
// reach the framework only through these hooks.

#include "framework/ServiceLinks.h"

#include "framework/gamedata/mv_GameData.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "framework/windows/GlobalMessage.h"
#include "services/ServiceHooks.h"
#include "services/ads/RewardSettingsAds.h"

// Fills in the table that Hooks() returns by reference. None of the lambdas captures anything:
// each looks up its target when it is called, so connecting neither loads the game data nor reads
// a setting.
void ConnectFrameworkToServices() {
    services::ServiceHooks& hooks = services::Hooks();
    hooks.localize = [](std::string_view key) { return mv_Localization::GetLocalizedText(key); };
    hooks.showMessage = [](const std::string& text, float seconds) {
        GlobalMessage::ShowMessage(text, seconds);
    };
    hooks.musicVolume = [] { return SettingsController::MusicVolume().Value(); };
    // Null when the game data could not be loaded, so callers have to check. Otherwise it points
    // into the asset itself.
    hooks.adSettings = []() -> const services::RewardSettingsAds* {
        mv_GameData* data = mv_GameData::Instance();
        return data ? &data->advertisingSettings : nullptr;
    };
}
