#pragma once
// Casts into the physics world, for game code. Hits name the collider and
// rigidbody they struck. Masks are layer bits; triggers are included unless
// the filter says otherwise.

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Queries.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    int triangleIndex = -1;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

class Physics {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, uint32_t mask = kAllLayers, bool hitTriggers = true);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, uint32_t mask = kAllLayers,
                                              bool hitTriggers = true);
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           float maxDistance, RaycastHit& hit, uint32_t mask = kAllLayers);
    /// Every hit of the swept sphere, nearest first; triggers are not hit.
    static std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float maxDistance,
                                                 uint32_t mask = kAllLayers);
    /// Colliders overlapping the sphere; at most `maxHits` (a fixed-size buffer).
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                uint32_t mask = kAllLayers, int maxHits = 64);
    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace engine
