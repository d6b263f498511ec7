#include "services/ServiceHooks.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "services/ServiceSettings.h"

namespace services {

ServiceHooks& Hooks() {
    static engine::Static<ServiceHooks> hooks;
    return *hooks;
}

ServiceSettings& Settings() {
    static engine::Static<ServiceSettings> settings;
    return *settings;
}

std::string Localize(std::string_view key) {
    if (Hooks().localize) return Hooks().localize(key);
    return std::string(key);
}

void ShowMessage(const std::string& text, float seconds) {
    if (Hooks().showMessage) return Hooks().showMessage(text, seconds);
    engine::Log("[GlobalMessage] {} ({} s)", text, seconds);
}

bool IsOnline() {
    return Hooks().online ? Hooks().online() : true;
}

std::chrono::system_clock::time_point Now() {
    return Hooks().now ? Hooks().now() : std::chrono::system_clock::now();
}

std::filesystem::path ProfileFolder() {
    if (!Hooks().profileFolder.empty()) return Hooks().profileFolder;
    return std::filesystem::path("profile");
}

}  // namespace services
