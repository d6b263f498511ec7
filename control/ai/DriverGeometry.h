#pragma once
// The small sums every AI driver shares: bearings of points from the car,
// the bend factor, and pedal commands that stay finite at a standstill.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace Tovr::DriverGeometry {

/// Signed degrees about up from the car's forward axis to the point, flattened
/// to the car's horizontal plane; positive to the right, 0 for the car's own spot.
inline float AngleTo(const engine::Transform& car, glm::vec3 worldPoint) {
    glm::vec3 local = car.InverseTransformPoint(worldPoint);
    local.y = 0.0f;
    if (glm::dot(local, local) < 1e-12f) return 0.0f;
    return glm::degrees(std::atan2(local.x, local.z));
}

/// 1 on a straight, 0 at a bend of exactly lookAngle degrees, rising again
/// beyond it; at most 1.
inline float BendFactor(float angle, float lookAngle) {
    if (!(lookAngle > 0.0f)) return 1.0f;
    return std::min(1.0f, std::abs(1.0f - std::abs(angle) / lookAngle));
}

/// The pedal that takes the speed v toward the target t: t / v - 1, clamped
/// to -1..1; full throttle (or none, for a target of 0) at a standstill.
inline float PedalTowards(float target, float speed) {
    if (speed < 1e-3f) return target > 0.0f ? 1.0f : 0.0f;
    const float pedal = target / speed - 1.0f;
    return std::isfinite(pedal) ? std::clamp(pedal, -1.0f, 1.0f) : 0.0f;
}

/// Steering toward a bearing, for a car of this largest steer angle.
inline float SteerTowards(float angle, float maxSteerAngle, float gain) {
    if (!(maxSteerAngle > 0.0f)) return 0.0f;
    const float steer = angle / maxSteerAngle * gain;
    return std::isfinite(steer) ? std::clamp(steer, -1.0f, 1.0f) : 0.0f;
}

/// The level unit vector to the right of a direction; zero for a direction
/// with no level part (an open route's end, coincident waypoints).
inline glm::vec3 RightOf(glm::vec3 direction) {
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), direction);
    const float length = glm::length(right);
    return length > 1e-5f ? right / length : glm::vec3(0.0f);
}

inline float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace Tovr::DriverGeometry
