#pragma once
// Keeps its object only within a range of quality levels, or, on a light,
// also picks the shadow resolution. An object switched off stays off for the
// rest of the scene, since it is no longer found when the level changes.

#include "engine/core/Fields.h"
#include "framework/settings/quality/QualityEffectsController.h"

namespace OptionSettings::Quality {

class SetupGameObjectQualityEffects : public SetupQualityEffectBase {
public:
    enum class Type { ActivateGameObject = 0, LightShadows = 1 };
    enum class ShadowResolution { Low = 0, Medium = 1 };
    /// A light's low shadow resolution halves its shadow map; medium keeps the quality's size.
    static constexpr float kLowShadowShare = 0.5f;

    Type type = Type::ActivateGameObject;
    QualityEffectsController::QualityLevel workQuality =
        QualityEffectsController::QualityLevel::Low;
    QualityEffectsController::QualityLevel workQualityTo =
        QualityEffectsController::QualityLevel::VeryHigh;

    /// The shadow resolution the light was given last.
    ShadowResolution appliedShadowResolution = ShadowResolution::Medium;

    void Fields(engine::FieldList& field) override {
        // Written "effectType": a component's "type" key names its class.
        field("effectType", type);
        field("workQuality", workQuality);
        field("workQualityTo", workQualityTo);
    }

    void UpdateQuality() override;

private:
    void Start() override { UpdateQuality(); }
    bool InRange() const;
    void SetupGameObject();
    void SetupLight();
};

}  // namespace OptionSettings::Quality
