#pragma once
// What a body is made of when it is created, and how forces are applied.

#include "engine/physics/Collider.h"

#include <optional>
#include <vector>

namespace engine::physics {

/// Static bodies never move; kinematic ones move only where they are told and
/// push dynamic ones aside; dynamic ones are moved by forces and contacts.
enum class BodyType { Static, Kinematic, Dynamic };

/// How AddForce and AddTorque read their vector: a force over the step, an
/// impulse at once, or the same two with the mass (or inertia) taken out.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Pose pose;
    std::vector<Collider> colliders;
    float mass = 1.0f;                      // kilograms, dynamic bodies
    std::optional<glm::vec3> centerOfMass;  // body space; else from the colliders
    std::optional<glm::vec3> inertia;       // principal moments, kg m^2; else from the colliders
    float linearDamping = 0.0f;             // fraction of velocity lost per second
    float angularDamping = 0.05f;
    float friction = 0.6f;
    float restitution = 0.0f;
    int layer = 0;
    bool trigger = false;     // reports overlaps, pushes nothing
    bool meetsStatic = true;  // a trigger standing on its own sees only bodies that move
    bool continuous = false;  // swept each step so that it cannot pass through thin walls
    bool canSleep = true;
    bool useGravity = true;
    uint64_t user = 0;  // the owner's tag, handed back in events and hits
    glm::vec3 linearVelocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // radians per second, world axes
};

}  // namespace engine::physics
