/*
 * Points ConfigWeb at the file for the current store, downloads it and leaves the text in
 * ResultJson and the outcome in ConfigWeb's loaded flag, which later steps read. Both the offline
 * path and the download path end the step normally.
 */
#include "startup/steps/ConfigWebLoadStep.h"

#include "engine/core/Log.h"
#include "services/config/ConfigWeb.h"
#include "services/config/GameSettings.h"
#include "services/net/TransferController.h"

namespace startup {

engine::Routine ConfigWebLoadStep::Act() {
    using services::ConfigWeb;
    ConfigWeb::SetFileAddress(services::GameSettings::Instance()->Store);
    if (ConfigWeb::RootAddress().empty()) {
        engine::Log("[ConfigWebLoadStep::Act] No configuration server is set: running offline");
        ConfigWeb::SetLoaded(false);
        EndStep();
        co_return;
    }
    // The callbacks hold references to these two locals, which stay alive in the coroutine frame
    // while the download is awaited.
    bool loaded = false;
    std::string error;
    // Built apart from the co_await, so no temporary lives across the wait.
    engine::Routine download = services::TransferController::RequestToServerGet(
        {ConfigWeb::FileAddress(), {}},
        [this, &loaded](const std::string& text) { ResultJson = text, loaded = true; },
        [&error](const std::string& text) { error = text; }, kAttempts);
    co_await std::move(download);
    if (!loaded) engine::LogError("[ConfigWebLoadStep::Act] Error: {}", error);
    ConfigWeb::SetLoaded(loaded);
    EndStep();
}

}  // namespace startup
