/*
 * Each LateUpdate rebuilds the local rotation from the direction to the target, expressed in the
 * parent's space.
 */
#include "vehicle/rig/LookAtTransform.h"

namespace Tovr {

void LookAtTransform::LateUpdate() {
    if (!TargetTransform) return;
    auto& transform = GetTransform();
    const glm::quat parent =
        transform.Parent() ? transform.Parent()->Rotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 direction =
        glm::inverse(parent) * (TargetTransform->transform.Position() - transform.Position()) +
        LocalPositionOffset;
    // A target at the same spot, once offset, gives no direction to look along, so the last
    // rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    transform.localRotation =
        engine::LookRotation(direction, engine::kUp) * engine::QuatFromEuler(RotationOffset);
}

}  // namespace Tovr
