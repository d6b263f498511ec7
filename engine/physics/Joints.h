#pragma once
// Descriptions of the joints between two bodies, or a body and the world.

#include "engine/physics/PhysicsTypes.h"

#include <limits>
#include <optional>

namespace engine::physics {

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

/// What links the two bodies, and when the link tears. A null connected body
/// means the world. Anchors are in body space; the connected anchor defaults
/// to the place where the anchor is at creation.
struct JointLink {
    BodyId body;
    BodyId connected;
    glm::vec3 anchor{0.0f};
    std::optional<glm::vec3> connectedAnchor;
    float breakForce = kUnbreakable;   // newtons
    float breakTorque = kUnbreakable;  // newton metres
    bool collideConnected = false;
    uint64_t user = 0;
};

/// Turns about one axis, optionally within limits and pulled by a spring.
struct HingeJointDesc {
    JointLink link;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};  // body space
    bool useLimits = false;
    float minAngle = 0.0f, maxAngle = 0.0f;  // degrees from the creation angle
    float bounciness = 0.0f;
    bool useSpring = false;
    float spring = 0.0f;       // newton metres per radian
    float damper = 0.0f;       // newton metre seconds per radian
    float targetAngle = 0.0f;  // degrees
};

/// Holds the two bodies as they are at creation.
struct FixedJointDesc {
    JointLink link;
};

enum class JointMotion { Locked, Limited, Free };

/// Six degrees of freedom, each locked, limited or free, in the frame made by
/// the primary axis (x) and the secondary axis (y). A limited linear axis may
/// move within +-linearLimit; with a limit spring the limit gives like one.
struct ConfigurableJointDesc {
    JointLink link;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    glm::vec3 secondaryAxis{0.0f, 1.0f, 0.0f};
    JointMotion xMotion = JointMotion::Locked, yMotion = JointMotion::Locked,
                zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Locked, angularYMotion = JointMotion::Locked,
                angularZMotion = JointMotion::Locked;
    float linearLimit = 0.0f;        // metres
    float linearLimitSpring = 0.0f;  // newtons per metre; 0 is a hard limit
    float linearLimitDamper = 0.0f;
    float lowAngularXLimit = 0.0f, highAngularXLimit = 0.0f;  // degrees
    float angularYLimit = 0.0f, angularZLimit = 0.0f;         // degrees, both ways
    float angularSpring = 0.0f;  // pulls the free and limited angles back to their start
    float angularDamper = 0.0f;
};

}  // namespace engine::physics
