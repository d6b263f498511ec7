#include "control/hud/GUITargetFollower.h"

#include "engine/core/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/render/Camera.h"
#include "engine/ui/RectTransform.h"

void GUITargetFollower::Fields(engine::FieldList& field) {
    field("_rect", _rect);
    field("_container", _container);
    field("_yOffset", _yOffset);
    field("target", target);
}

void GUITargetFollower::Initialize() {
    _camera = engine::Camera::Main();
    _offset = glm::vec3(0.0f, 1.0f, 0.0f) * _yOffset;
}

void GUITargetFollower::Enable(bool state) {
    Show(state);
}

void GUITargetFollower::Show(bool state) {
    if (state == _isVisible) return;
    _isVisible = state;
    if (_container) _container->SetActive(state);
}

void GUITargetFollower::Place() {
    if (!_camera || !target || !_rect || !engine::Runtime::Exists()) return;
    const int width = engine::Runtime::Get().ScreenWidth(),
              height = engine::Runtime::Get().ScreenHeight();
    glm::vec2 screen;
    const bool ahead =
        _camera->WorldToScreen(target->transform.Position() + _offset, width, height, screen);
    // The camera answers from the top; the interface counts from the bottom.
    if (ahead) _rect->SetScreenPosition({screen.x, float(height) - screen.y});
    Show(ahead);
}
