/*
 * Keeps one shared settings object for the whole program, filled on the first call to Settings.
 */
#include "vehicle/settings/B.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace Tovr {
namespace {

engine::Static<std::shared_ptr<GameBalance::Settings>> loaded;

}  // namespace

GameBalance::Settings& B::Settings() {
    if (!*loaded) {
        auto settings = engine::Resources::Load<GameBalance::Settings>("Settings");
        if (!settings) {
            // The defaults are stored like a loaded asset, so a failed load is logged once and not
            // retried on each call.
            engine::LogError("[B::Settings] No vehicle settings at Settings; using defaults");
            settings = std::make_shared<GameBalance::Settings>();
        }
        *loaded = settings;
    }
    return **loaded;
}

// 10 m/s gives 36 km/h or about 22.4 mph.
float B::SpeedInUnit(float metresPerSecond) {
    return metresPerSecond *
           (GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? kMpsToKmh : kMpsToMph);
}

}  // namespace Tovr
