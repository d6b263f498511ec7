#pragma once
// Gives its camera per-layer culling distances: every layer at the base
// distance, with exceptions for some layers (far scenery, small props).

#include <array>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/settings/quality/QualityEffectsController.h"

namespace OptionSettings::Quality {

class SetupCameraQuality : public SetupQualityEffectBase {
public:
    static constexpr int kLayerCount = 32;

    struct LayerCullingDistances {
        int layerIndex = 0;
        float distance = 0;  // metres
        void Fields(engine::FieldList& field) {
            field("layerIndex", layerIndex);
            field("distance", distance);
        }
    };

    float baseDistance = 300;  // metres
    std::vector<LayerCullingDistances> specialDistances;

    void Fields(engine::FieldList& field) override {
        field("baseDistance", baseDistance);
        field("specialDistances", specialDistances);
    }

    std::array<float, kLayerCount> Distances() const;
    void UpdateQuality() override;
};

}  // namespace OptionSettings::Quality
