/*
 * Hit testing uses the same tree walk as drawing and reverses its result. The single-hit and
 * yes-or-no queries both build on that full list, so they share its rules.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

std::vector<RaycastHit> RaycastAll(const World& world, glm::vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    WalkInterface(world, [&](const ElementVisit& visit) {
        if (!visit.group.blocksRaycasts) return;
        for (Graphic* graphic : visit.object->GetComponents<Graphic>()) {
            if (!graphic->Enabled() || !graphic->raycastTarget) continue;
            if (!visit.Contains(screenPoint)) continue;
            // An object with several target graphics gives one hit for each of them.
            hits.push_back({graphic, visit.object, visit.canvas, visit.group});
        }
    });
    std::reverse(hits.begin(), hits.end());  // drawn last is on top
    return hits;
}

RaycastHit Raycast(const World& world, glm::vec2 screenPoint) {
    std::vector<RaycastHit> hits = RaycastAll(world, screenPoint);
    return hits.empty() ? RaycastHit{} : hits.front();
}

bool IsOverInterface(const World& world, glm::vec2 screenPoint) {
    // A default RaycastHit has a null object, which here means nothing was touched.
    return Raycast(world, screenPoint).object != nullptr;
}

}  // namespace engine::ui
