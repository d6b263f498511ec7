#pragma once
// Drawing quality: what each of the four levels costs and shows. The game
// picks a level; every value can also be set on its own.

#include <string_view>

namespace engine {

enum class QualityLevel { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

struct QualitySettings {
    int shadowMapSize = 1024;        // texels a side; 0 draws no shadows
    float shadowDistance = 80.0f;    // metres from the camera that cast shadows
    float drawDistanceScale = 1.0f;  // multiplies the far plane and every layer distance
    float lodBias = 1.0f;            // above 1 keeps detailed levels further away
    int msaaSamples = 0;             // 0, 2 or 4
    bool softShadows = true;         // several filtered taps rather than one
    bool particles = true;
    bool lensFlares = true;
    bool localLights = true;
    int maxLightsPerDraw = 4;
};

QualitySettings QualityFor(QualityLevel level);
std::string_view QualityName(QualityLevel level);

}  // namespace engine
