#pragma once
// One body's view of a contact with another: where they touch, how hard, and
// what the other is. Vehicle events, damage, sound and effects read it.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace Tovr {

struct ContactInfo {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // pointing from the other body towards this one
};

struct CollisionInfo {
    std::vector<ContactInfo> contacts;
    glm::vec3 impulse{0.0f};           // on this body in the step, newton seconds
    glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's, at the contact
    engine::Handle<engine::Object> other;
    int otherLayer = 0;
    bool otherHasBody = false;  // a dynamic body
    bool otherKinematic = false;
    float otherMass = 0.0f;
    glm::vec3 otherVelocity{0.0f};
    glm::vec3 selfVelocity{0.0f};
};

/// Components that want the contacts of the body on their object.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnBodyCollisionEnter(const CollisionInfo&) {}
    virtual void OnBodyCollisionStay(const CollisionInfo&) {}
};

}  // namespace Tovr
