#include "garage/menu/MenuRotator.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void MenuRotator::Start() {
    if (_entity) _entity->transform.localRotation = engine::QuatFromEuler({0, _targetRotation, 0});
}

void MenuRotator::OnBeginDrag(const engine::ui::PointerEventData&) {
    _rotationNow = true;
}

void MenuRotator::OnDrag(const engine::ui::PointerEventData& event) {
    // Dragging right turns the car's near side to the right.
    _viewDelta += -event.delta.x * _sensitivity;
}

void MenuRotator::OnEndDrag(const engine::ui::PointerEventData&) {
    _rotationNow = false;
}

void MenuRotator::LateUpdate() {
    if (!_entity) return;
    _targetRotation += _viewDelta;
    _viewDelta = 0;
    engine::Transform& pivot = _entity->transform;
    float t = std::clamp(engine::Time::unscaledDeltaTime * _inertia, 0.0f, 1.0f);
    glm::quat target = engine::QuatFromEuler({0, _targetRotation, 0});
    if (glm::dot(pivot.localRotation, target) < 0) target = -target;
    pivot.localRotation = glm::normalize(glm::mix(pivot.localRotation, target, t));
}
