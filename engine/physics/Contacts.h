#pragma once
// Contact and trigger reports, handed out after each step in a stable order.

#include "engine/physics/PhysicsTypes.h"

#include <span>

namespace engine::physics {

enum class ContactPhase { Enter, Stay, Exit };

/// One touching point between two bodies.
struct ContactPoint {
    glm::vec3 point{0.0f};    // world, half way between the two surfaces
    glm::vec3 normal{0.0f};   // world, from body b towards body a
    float separation = 0.0f;  // negative while they overlap, metres
    float impulse = 0.0f;     // along the normal in this step, newton seconds
    int colliderA = 0;
    int colliderB = 0;
};

/// Two solid bodies touching. Body a has the lower index. The points span is
/// valid only during the call; exits carry no points.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    BodyId a, b;
    uint64_t userA = 0, userB = 0;
    std::span<const ContactPoint> points;
    glm::vec3 impulse{0.0f};           // total impulse on body a in this step
    glm::vec3 relativeVelocity{0.0f};  // of a against b at the first point, before the step
};

/// A body overlapping a trigger body; one of the two is the trigger.
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    BodyId a, b;
    uint64_t userA = 0, userB = 0;
};

/// A joint that its break force or torque tore apart; it is gone afterwards.
struct JointBreakEvent {
    JointId joint;
    uint64_t user = 0;
    float force = 0.0f;   // newtons when it broke
    float torque = 0.0f;  // newton metres when it broke
};

}  // namespace engine::physics
