/*
 * Projects a world point through the camera onto the canvas and moves a UI element there. Place
 * does this for the stored target and feeds the success of PlaceOver into Show, while PlaceOver is
 * static and can serve other elements without a follower.
 */
#include "control/hud/GUITargetFollower.h"

#include "engine/core/Object.h"
#include "engine/scene/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void GUITargetFollower::Fields(engine::FieldList& field) {
    field("_rect", _rect);
    field("_container", _container);
    field("_yOffset", _yOffset);
    field("target", target);
}

void GUITargetFollower::Initialize() {
    _camera = engine::Camera::Main();
    // The offset is computed once, so a later change of _yOffset needs another Initialize. It is
    // applied in the world, before projection.
    _offset = glm::vec3(0.0f, 1.0f, 0.0f) * _yOffset;
}

void GUITargetFollower::Enable(bool state) {
    Show(state);
}

void GUITargetFollower::Show(bool state) {
    // Place calls this each time it runs, so the container is touched just when visibility
    // changes.
    if (state == _isVisible) return;
    _isVisible = state;
    if (_container) _container->SetActive(state);
}

void GUITargetFollower::Place() {
    if (!target || !_rect) return;
    // A camera made after Initialize (a scene's own) takes over.
    if (!_camera) _camera = engine::Camera::Main();
    Show(PlaceOver(_rect->GetObject(), target->transform.Position() + _offset, _camera.Get()));
}

bool GUITargetFollower::PlaceOver(engine::Object& element, const glm::vec3& world,
                                  const engine::Camera* camera) {
    auto* rect = element.GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = engine::ui::RootCanvasOf(element);
    if (!rect || !camera || !canvas) return false;
    const int width = engine::ui::Screen::Width(), height = engine::ui::Screen::Height();
    glm::vec2 topLeft;
    if (!camera->WorldToScreen(world, width, height, topLeft)) return false;
    // The camera answers from the top; the interface counts from the bottom.
    const glm::vec2 screen{topLeft.x, float(height) - topLeft.y};
    // Both anchors go to the parent's bottom-left corner, so anchoredPosition counts from the same
    // origin as the flipped point: on a screen 1080 high, 100 from the top becomes 980.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = canvas->ScreenToCanvas(screen);
    return true;
}
