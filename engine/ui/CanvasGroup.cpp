/*
 * Folds canvas groups into one effect, from the topmost ancestor down to the object. Alphas
 * multiply, while the two flags hold only if every group that counts agrees.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine::ui {

void CanvasGroup::Fields(FieldList& field) {
    field("alpha", alpha);
    field("interactable", interactable);
    field("blocksRaycasts", blocksRaycasts);
    field("ignoreParentGroups", ignoreParentGroups);
}

GroupEffect ApplyGroups(const Object& object, GroupEffect inherited) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Drops what came from above but still applies this group's own values next.
        if (group->ignoreParentGroups) inherited = GroupEffect{};
        inherited.alpha *= group->alpha;
        inherited.interactable = inherited.interactable && group->interactable;
        inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
    }
    return inherited;
}

GroupEffect GroupEffectOf(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->Parent())
        chain.push_back(o);
    GroupEffect effect;
    // The chain was gathered upwards; it is folded in reverse because a reset must discard
    // ancestors, not descendants.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        effect = ApplyGroups(**it, effect);
    return effect;
}

}  // namespace engine::ui
