/*
 * Answers ray, sphere and overlap queries from game code by forwarding them to the physics world
 * of the current PhysicsSystem. Raw hits carry the user id of a body and a shape index, which the
 * system's records turn back into components. Without a system the queries find nothing.
 */
#include "engine/scene/physics/Physics.h"

#include <array>

#include "engine/scene/physics/PhysicsSystem.h"

namespace engine {
namespace {
constexpr int kMaxRayHits = 64;  // the fixed buffer of RaycastAll

// The rigidbody is null for a static collider and for a trigger, even a trigger below a rigidbody,
// because those have a record of their own without a body component.
RaycastHit Convert(PhysicsSystem& system, const physics::RayHit& raw) {
    RaycastHit hit;
    hit.point = raw.point;
    hit.normal = raw.normal;
    hit.distance = raw.distance;
    hit.triangleIndex = raw.triangle;
    hit.collider = system.ColliderOfUser(raw.user, raw.collider);
    hit.rigidbody = system.RigidbodyOfUser(raw.user);
    return hit;
}

// Rays pass on the caller's choice about triggers, sphere casts leave triggers out and overlaps
// take them in.
physics::QueryFilter Filter(uint32_t mask, bool triggers) {
    physics::QueryFilter filter;
    filter.mask = mask;
    filter.triggers = triggers ? physics::QueryTriggers::Include : physics::QueryTriggers::Ignore;
    return filter;
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit, uint32_t mask, bool hitTriggers) {
    PhysicsSystem* system = PhysicsSystem::Get();
    // A direction shorter than 1e-6 (squared, 1e-12) cannot be normalized reliably, so it counts
    // as a miss. On a miss, hit keeps its old contents.
    if (!system || glm::dot(direction, direction) < 1e-12f) return false;
    // Normalizing makes maxDistance a world distance: direction (0, 0, 5) with maxDistance 10
    // reaches 10 units, not 50.
    auto raw = system->Physics().Raycast(origin, glm::normalize(direction), maxDistance,
                                         Filter(mask, hitTriggers));
    if (!raw) return false;
    hit = Convert(*system, *raw);
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t mask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || glm::dot(direction, direction) < 1e-12f) return hits;
    // Hits beyond the buffer's 64 entries are not returned; only the first count entries are read
    // below.
    std::array<physics::RayHit, kMaxRayHits> buffer;
    int count = system->Physics().RaycastAll(origin, glm::normalize(direction), maxDistance, buffer,
                                             Filter(mask, hitTriggers));
    for (int i = 0; i < count; ++i)
        hits.push_back(Convert(*system, buffer[size_t(i)]));
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               uint32_t mask) {
    std::vector<RaycastHit> hits;
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || glm::dot(direction, direction) < 1e-12f) return hits;
    std::array<physics::RayHit, kMaxRayHits> buffer;
    // Same direction rule and same 64 hit limit as RaycastAll.
    int count = system->Physics().SphereCastAll(origin, radius, glm::normalize(direction),
                                                maxDistance, buffer, Filter(mask, false));
    for (int i = 0; i < count; ++i)
        hits.push_back(Convert(*system, buffer[size_t(i)]));
    return hits;
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         float maxDistance, RaycastHit& hit, uint32_t mask) {
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || glm::dot(direction, direction) < 1e-12f) return false;
    auto raw = system->Physics().SphereCast(origin, radius, glm::normalize(direction), maxDistance,
                                            Filter(mask, false));
    if (!raw) return false;
    // Written only on success, as in Raycast.
    hit = Convert(*system, *raw);
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t mask,
                                              int maxHits) {
    std::vector<Collider*> found;
    PhysicsSystem* system = PhysicsSystem::Get();
    // Tested before the cast to size_t, which would turn -1 into an enormous buffer size.
    if (!system || maxHits <= 0) return found;
    std::vector<physics::OverlapHit> buffer(static_cast<size_t>(maxHits));
    int count = system->Physics().OverlapSphere(center, radius, buffer, Filter(mask, true));
    // A body that has only the placeholder shape has no collider to name and is skipped, so the
    // result can be shorter than count.
    for (int i = 0; i < count; ++i)
        if (Collider* c = system->ColliderOfUser(buffer[size_t(i)].user, 0)) found.push_back(c);
    return found;
}

glm::vec3 Physics::Gravity() {
    PhysicsSystem* system = PhysicsSystem::Get();
    // The fallback equals the value a new PhysicsSystem starts with.
    return system ? system->Physics().Gravity() : glm::vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const glm::vec3& gravity) {
    // Without a system the value is dropped, not kept for a later one.
    if (auto* system = PhysicsSystem::Get()) system->Physics().SetGravity(gravity);
}

}  // namespace engine
