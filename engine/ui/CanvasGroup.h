#pragma once
// Fades, disables or makes click-through a whole branch of the interface at
// once: its alpha multiplies every graphic below it, a group that is not
// interactable disables every control below it, and one that does not block
// raycasts lets pointers pass through to what lies behind. A group marked
// ignoreParentGroups starts afresh from itself.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldList& field) override;
};

/// The combined effect of every group above an object, up to its canvas.
struct GroupEffect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupEffect GroupEffectOf(const Object& object);

/// Folds one object's own groups into the effect inherited from its parent.
GroupEffect ApplyGroups(const Object& object, GroupEffect inherited);

}  // namespace engine::ui
