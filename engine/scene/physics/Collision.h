#pragma once
// What a collision hook is told: the other collider and body, the contact
// points with this side's normal, the impulse and the relative velocity.

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Object;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // towards this side
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other one
    Rigidbody* rigidbody = nullptr;  // the other one's, or null when static
    Object* object = nullptr;        // the other one's object
    std::vector<ContactPoint> contacts;
    glm::vec3 impulse{0.0f};           // on this side, newton seconds
    glm::vec3 relativeVelocity{0.0f};  // of the other side against this one
};

}  // namespace engine
