#pragma once
// The current effects-quality level, and the components that adapt a scene
// to it: material swaps per level, per-layer culling distances of a camera,
// and objects or light shadows that exist only within a range of levels.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace OptionSettings::Quality {

class QualityEffectsController {
public:
    enum class QualityLevel { Low = 0, Medium = 1, High = 2, VeryHigh = 3 };

    static QualityLevel CurrentQualityLevel();
    /// Stores the level, then raises onChange with it.
    static void SetCurrentQualityLevel(QualityLevel level);
    static bool IsLow() { return CurrentQualityLevel() == QualityLevel::Low; }
    /// Starts with one do-nothing handler.
    static engine::Event<int>& onChange();

    /// UpdateQuality() on every active quality component in the loaded scenes.
    static void UpdateSceneQuality();
};

/// A component that adapts to the quality level when it is applied.
class SetupQualityEffectBase : public engine::Component {
public:
    virtual void UpdateQuality() {}
};

}  // namespace OptionSettings::Quality
