// Calls upward into services/ (listed in docs/architecture.md): the services
// reach the framework only through these hooks.

#include "framework/ServiceLinks.h"

#include <memory>

#include "engine/core/Fields.h"
#include "framework/gamedata/mv_GameData.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/SettingsController.h"
#include "framework/windows/GlobalMessage.h"
#include "services/ServiceHooks.h"
#include "services/ads/RewardSettingsAds.h"

namespace {

// The services keep their own record of the ad settings; both list the same
// fields, so one is written out and read into the other.
const services::RewardSettingsAds* AdSettingsFromGameData() {
    static std::shared_ptr<services::RewardSettingsAds> copy;
    static const mv_GameData* copiedFrom = nullptr;
    mv_GameData* data = mv_GameData::Instance();
    if (!data) return nullptr;
    if (copy && copiedFrom == data) return copy.get();
    engine::Json json;
    engine::FieldList writer(engine::FieldList::Mode::Write, json, nullptr, "GameData");
    data->advertisingSettings.Fields(writer);
    auto settings = std::make_shared<services::RewardSettingsAds>();
    engine::FieldList reader(engine::FieldList::Mode::Read, json, nullptr, "GameData");
    settings->Fields(reader);
    settings->Init();
    copy = settings;
    copiedFrom = data;
    return copy.get();
}

}  // namespace

void ConnectFrameworkToServices() {
    services::ServiceHooks& hooks = services::Hooks();
    hooks.localize = [](std::string_view key) { return mv_Localization::GetLocalizedText(key); };
    hooks.showMessage = [](const std::string& text, float seconds) {
        GlobalMessage::ShowMessage(text, seconds);
    };
    hooks.musicVolume = [] { return SettingsController::MusicVolume().Value(); };
    hooks.adSettings = [] { return AdSettingsFromGameData(); };
}
