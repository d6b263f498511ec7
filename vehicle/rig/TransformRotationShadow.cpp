#include "vehicle/rig/TransformRotationShadow.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Math.h"

namespace Tovr {

void TransformRotationShadow::Start() {
    if (auto* parent = GetTransform().Parent()) _car = &parent->GetObject();
}

void TransformRotationShadow::Update() {
    auto& transform = GetTransform();
    // Up to the world's up by the shortest turn, then the car's heading.
    const glm::vec3 up = transform.Up();
    const glm::quat level = glm::rotation(glm::normalize(up), engine::kUp);
    transform.SetRotation(level * transform.Rotation());
    glm::vec3 euler = transform.EulerAngles();
    if (_car) euler.y = _car->transform.EulerAngles().y;
    transform.SetEulerAngles(euler);
}

}  // namespace Tovr
