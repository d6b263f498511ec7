#pragma once
// Results and filters of ray, sphere and overlap casts.

#include "engine/physics/PhysicsTypes.h"

namespace engine::physics {

enum class QueryTriggers { Ignore, Include };

/// Which bodies a cast can hit: layers in the mask, triggers when asked, and
/// never the ignored body.
struct QueryFilter {
    LayerMask mask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Include;
    BodyId ignore;
};

struct RayHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  // along the cast from its origin, metres
    BodyId body;
    int collider = 0;   // index in the body's colliders
    int triangle = -1;  // triangle of a mesh, else -1
    uint64_t user = 0;
};

struct OverlapHit {
    BodyId body;
    uint64_t user = 0;
};

}  // namespace engine::physics
