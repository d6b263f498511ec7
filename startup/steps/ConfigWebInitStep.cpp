/*
 * Turns the text that ConfigWebLoadStep left in ResultJson into a ConfigWebData and hands it to
 * ConfigWeb. The load step has to run first, since both that text and the loaded flag come from
 * it. ConfigWeb's data is replaced only after a complete parse; on the other ways out this step
 * leaves it as it was.
 */
#include "startup/steps/ConfigWebInitStep.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/config/ConfigWeb.h"
#include "startup/steps/ConfigWebLoadStep.h"

namespace startup {
namespace {

// Empty text and the JSON null yield no record.
bool YieldsNoRecord(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    // With exceptions turned off, broken JSON comes back as a discarded value. The answer is then
    // false, so the real parse gets to report the error.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return !json.is_discarded() && json.is_null();
}

// The reader's own message: where the JSON breaks, else what does not fit.
std::string WhyUnreadable(const std::string& text, const std::string& structural) {
    // This second, throwing parse is run only for its message; text that is valid JSON but does
    // not fit the record falls through to `structural`.
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
    } catch (const nlohmann::json::exception& e) {
        return e.what();
    }
    return structural;
}

}  // namespace

engine::Routine ConfigWebInitStep::Act() {
    using services::ConfigWeb;
    ConfigWebLoadStep* load = nullptr;
    if (!TryGetStep(load)) {
        engine::LogError("[ConfigWebInitStep::Act] No ConfigWebLoadStep in dictionary");
        FailStep("");
        co_return;
    }
    if (!ConfigWeb::IsLoaded()) {
        engine::Log("[ConfigWebInitStep::Act] Config is not loaded");
        EndStep();
        co_return;
    }
    if (!YieldsNoRecord(load->ResultJson)) {
        services::ConfigWebData data;
        std::string why;
        if (!services::ConfigWebData::Parse(load->ResultJson, data, &why)) {
            engine::LogError("[ConfigWebInitStep::Act] Exception: {}",
                             WhyUnreadable(load->ResultJson, why));
            FailStep("");
            co_return;
        }
        ConfigWeb::SetData(std::move(data));
    }
    EndStep();
}

}  // namespace startup
