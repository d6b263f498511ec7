/*
 * Builds a full table of layer distances and copies it over the camera's own; the table comes from
 * the component's fields alone, not from the quality level.
 */
#include "framework/settings/quality/SetupCameraQuality.h"

#include "engine/core/Object.h"
#include "engine/scene/render/Camera.h"

namespace OptionSettings::Quality {

std::array<float, SetupCameraQuality::kLayerCount> SetupCameraQuality::Distances() const {
    std::array<float, kLayerCount> distances;
    distances.fill(baseDistance);
    // With a base of 300, an entry {8, 50} gives layer 8 a distance of 50. A later entry for the
    // same layer wins, and an index such as 32 is ignored.
    for (const LayerCullingDistances& special : specialDistances)
        if (special.layerIndex >= 0 && special.layerIndex < kLayerCount)
            distances[special.layerIndex] = special.distance;
    return distances;
}

void SetupCameraQuality::UpdateQuality() {
    if (auto* camera = GetObject().GetComponent<engine::Camera>()) {
        const auto distances = Distances();
        std::copy(distances.begin(), distances.end(), camera->LayerCullDistances.begin());
    }
}

}  // namespace OptionSettings::Quality
