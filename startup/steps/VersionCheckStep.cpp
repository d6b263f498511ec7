/*
 * Parses the installed and the minimum version and compares them. A version that is high enough,
 * or a text that cannot be read, ends the step; a version that is too low enters a loop that never
 * reaches EndStep.
 */
#include "startup/steps/VersionCheckStep.h"

#include "engine/core/Log.h"
#include "framework/windows/GlobalMessage.h"
#include "services/config/ConfigWeb.h"
#include "services/config/GameSettings.h"
#include "startup/VersionText.h"

namespace startup {

engine::Routine VersionCheckStep::Act() {
    const std::string current =
        services::GameSettings::Instance()->ActiveStoreSettings().GameVersion;
    const std::string minimum = services::ConfigWeb::Data().MinVersion;
    std::string why;
    // `why` is shared by both parses, so each failure is logged before the next parse can write to
    // it.
    auto currentVersion = VersionText::Parse(current, &why);
    if (!currentVersion) {
        engine::LogError(
            "[VersionCheckStep::Act] The installed version \"{}\" cannot be read ({}); the check "
            "is "
            "skipped",
            current, why);
        EndStep();
        co_return;
    }
    auto minimumVersion = VersionText::Parse(minimum, &why);
    if (!minimumVersion) {
        engine::LogError(
            "[VersionCheckStep::Act] The minimum version \"{}\" of the remote configuration cannot "
            "be read ({}); the check is skipped",
            minimum, why);
        EndStep();
        co_return;
    }
    // An installed version equal to the minimum is accepted.
    if (*currentVersion >= *minimumVersion) {
        EndStep();
        co_return;
    }
    engine::LogError("[VersionCheckStep::Act] Version not available! Cur: {}. Min: {}", current,
                     minimum);
    // Neither version changes during a run: stay here for good.
    while (true) {
        // The message is asked for with 60 seconds and repeated every 61 seconds of real time, so
        // each call comes after the previous message has run out.
        GlobalMessage::ShowMessage(kMessage, kMessageSeconds);
        co_await engine::RealSeconds{kMessageRepeatSeconds};
    }
}

}  // namespace startup
