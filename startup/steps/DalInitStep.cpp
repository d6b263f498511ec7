/*
 * Hands the backend client its transport and settings in one pass without waiting, then ends the
 * step. The host is read from ConfigWeb's data, so the configuration steps have to come earlier
 * for a remote value to count. Settings passed through Apply may be refused without stopping the
 * ones after them.
 */
#include "startup/steps/DalInitStep.h"

#include <functional>
#include <memory>
#include <utility>

#include "backend/core/ClientError.h"
#include "backend/core/Settings.h"
#include "backend/transport/WebController.h"
#include "engine/core/Log.h"
#include "framework/localization/mv_Localization.h"
#include "services/config/ConfigWeb.h"
#include "services/config/GameSettings.h"
#include "services/net/TransferTransport.h"

namespace startup {
namespace {

// The names are compared with the localization's language name as exact text: `Russian` finds its
// entry, `russian` does not.
constexpr std::pair<const char*, backend::Language> kLanguages[] = {
    {"English", backend::Language::English},
    {"Russian", backend::Language::Russian},
    {"German", backend::Language::German},
    {"Spanish", backend::Language::Spanish},
    {"Korean", backend::Language::Korean},
    {"French", backend::Language::French},
    {"Portuguese", backend::Language::Portuguese},
    {"Japanese", backend::Language::Japanese},
    {"Italian", backend::Language::Italian},
    {"Chinese", backend::Language::Chinese},
    {"Thai", backend::Language::Thai},
    {"Arabic", backend::Language::Arabic},
};

std::string CurrentLanguageName() {
    mv_Localization* localization = mv_Localization::Instance();
    // With no localization, or one without languages, the name is empty. It matches no entry in
    // kLanguages, so the backend language becomes 0.
    if (!localization || localization->Languages.empty()) return {};
    return localization->GetCurrentLanguage().LanguageName;
}

// A value the client refuses (a blank remote backend address, say) is logged
// and the rest of the set-up goes on; requests that need it fail later.
void Apply(const char* setting, const std::function<void()>& set) {
    // Only ClientError is caught; another exception would pass through and leave the step before
    // EndStep.
    try {
        set();
    } catch (const backend::ClientError& error) {
        engine::LogError("[DalInitStep::Act] {} not set: {}", setting, error.what());
    }
}

}  // namespace

backend::Language BackendLanguage(std::string_view name) {
    for (auto [member, language] : kLanguages)
        if (name == member) return language;
    return backend::Language{0};
}

engine::Routine DalInitStep::Act() {
    using backend::Settings;
    auto settings = services::GameSettings::Instance();
    Settings::SetUseCustomTransport(true);
    backend::WebController::SetCustomTransport(std::make_shared<services::TransferTransport>());
    // Reading the identity happens inside the lambda, so a ClientError from GetDeviceId is caught
    // as well as one from SetDeviceId.
    Apply("DeviceId",
          [&] { Settings::SetDeviceId(settings->ActiveConfigurationSettings().GetDeviceId()); });
    Settings::SetVersion(settings->ActiveStoreSettings().GameVersion);
    Apply("WebHost", [] { Settings::SetWebHost(services::ConfigWeb::Data().WebHost); });
    Settings::SetMyStore(settings->Store);
    Settings::SetMyGameType(backend::GameType::Skarvel);
    Settings::SetMyLanguage(BackendLanguage(CurrentLanguageName()));
    EndStep();
    co_return;
}

}  // namespace startup
