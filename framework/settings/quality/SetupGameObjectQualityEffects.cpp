/*
 * Compares the current level with the component's range, then switches the object off or, for a
 * light inside the range, sets its shadows. Nothing here switches an object on.
 */
#include "framework/settings/quality/SetupGameObjectQualityEffects.h"

#include "engine/core/Object.h"
#include "engine/scene/render/Light.h"

namespace OptionSettings::Quality {

// Both ends count: Medium to High accepts levels 1 and 2. A range whose start lies above its end
// accepts none.
bool SetupGameObjectQualityEffects::InRange() const {
    const auto level = QualityEffectsController::CurrentQualityLevel();
    return level >= workQuality && level <= workQualityTo;
}

void SetupGameObjectQualityEffects::UpdateQuality() {
    if (type == Type::ActivateGameObject)
        SetupGameObject();
    else
        SetupLight();
}

void SetupGameObjectQualityEffects::SetupGameObject() {
    if (!InRange()) GetObject().SetActive(false);
}

void SetupGameObjectQualityEffects::SetupLight() {
    if (!InRange()) {
        GetObject().SetActive(false);
        return;
    }
    // With workQuality at Medium, level Medium gives a share of 0.5 and level High gives 1.0.
    const bool lowest = QualityEffectsController::CurrentQualityLevel() == workQuality;
    appliedShadowResolution = lowest ? ShadowResolution::Low : ShadowResolution::Medium;
    if (auto* light = GetObject().GetComponent<engine::Light>()) {
        light->Shadows = true;
        light->ShadowResolution =
            appliedShadowResolution == ShadowResolution::Low ? kLowShadowShare : 1.0f;
    }
}

}  // namespace OptionSettings::Quality
