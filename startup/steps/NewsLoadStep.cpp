/*
 * Asks NewsApi for the news, suspends until the handle completes and passes a result on to
 * NewsLoader.
 */
#include "startup/steps/NewsLoadStep.h"

#include <optional>

#include "backend/api/news/NewsApi.h"
#include "backend/core/ClientError.h"
#include "engine/core/Log.h"
#include "garage/news/NewsLoader.h"
#include "services/config/ConfigWeb.h"

namespace startup {

engine::Routine NewsLoadStep::Act() {
    if (!services::ConfigWeb::IsLoaded()) {
        engine::Log("[NewsLoadStep::Act] Config is not loaded");
        EndStep();
        co_return;
    }
    // Declared outside the try block so that it outlives it. It stays empty when GetNews throws,
    // and the wait below is then skipped.
    std::optional<backend::ResponseHandle<backend::ListItemResponse<backend::NewsInfo>>> handle;
    try {
        handle = backend::NewsApi::GetNews();
    } catch (const backend::ClientError& error) {
        // The client was left without a setting it needs: no news this run.
        engine::LogError("[NewsLoadStep::Act] The news cannot be asked for: {}", error.what());
    }
    if (handle) {
        engine::Until answered = handle->WaitUntilComplete();
        co_await answered;
        // Result is null when the request ended without one; NewsLoader::Init is then not called.
        if (const auto* news = handle->Result()) SuperNews::NewsLoader::Init(*news);
    }
    EndStep();
}

}  // namespace startup
