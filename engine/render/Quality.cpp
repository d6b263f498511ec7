/*
 * Turns a quality level into a full set of drawing settings, and into a printable name. Each case
 * writes just the fields that differ from the defaults in QualitySettings, so those defaults are
 * the High level, and changing one also moves the levels that do not set that field.
 */
#include "engine/render/Quality.h"

namespace engine {

QualitySettings QualityFor(QualityLevel level) {
    QualitySettings q;
    switch (level) {
        case QualityLevel::Low:
            // No sun shadows: a software renderer spends a third of a city
            // frame on the shadow pass, whose casters are whole blocks.
            q.shadowMapSize = 0;
            q.shadowDistance = 0.0f;
            q.drawDistanceScale = 0.6f;
            q.lodBias = 0.6f;
            q.softShadows = false;
            q.particles = false;
            q.lensFlares = false;
            q.maxLightsPerDraw = 1;
            break;
        case QualityLevel::Medium:
            q.shadowMapSize = 1024;
            q.shadowDistance = 60.0f;
            q.drawDistanceScale = 0.8f;
            q.lodBias = 0.8f;
            q.softShadows = false;
            // Particles and lens flares keep their default of true here; Low is the one level that
            // turns them off.
            q.maxLightsPerDraw = 2;
            break;
        case QualityLevel::High:
            break;
        case QualityLevel::VeryHigh:
            q.shadowMapSize = 2048;
            q.shadowDistance = 120.0f;
            q.drawDistanceScale = 1.25f;
            q.lodBias = 1.25f;
            q.msaaSamples = 4;
            break;
    }
    return q;
}

std::string_view QualityName(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low:
            return "Low";
        case QualityLevel::Medium:
            return "Medium";
        case QualityLevel::High:
            return "High";
        case QualityLevel::VeryHigh:
            return "VeryHigh";
    }
    // Reached when the value is none of the four enumerators, such as a number cast to the enum.
    return "?";
}

}  // namespace engine
