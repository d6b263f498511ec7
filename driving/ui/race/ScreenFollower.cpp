/*
 * Projects a world point through the main camera and moves the element there; on false the element
 * is left untouched, so hiding it is up to the caller.
 */
#include "driving/ui/race/ScreenFollower.h"

#include "engine/core/Object.h"
#include "engine/scene/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace RaceHud {

bool PlaceOver(engine::Object& element, const glm::vec3& world) {
    auto* rect = element.GetComponent<engine::ui::RectTransform>();
    engine::Camera* camera = engine::Camera::Main();
    engine::ui::Canvas* canvas = engine::ui::RootCanvasOf(element);
    if (!rect || !camera || !canvas) return false;
    const int width = engine::ui::Screen::Width(), height = engine::ui::Screen::Height();
    glm::vec2 topLeft;
    if (!camera->WorldToScreen(world, width, height, topLeft)) return false;
    // Flips y to count from the bottom: at height 1080, 100 from the top becomes 980.
    const glm::vec2 screen{topLeft.x, float(height) - topLeft.y};
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = canvas->ScreenToCanvas(screen);
    return true;
}

}  // namespace RaceHud
