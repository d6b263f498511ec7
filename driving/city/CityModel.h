#pragma once
// Everything the generator makes of a plan: meshes to draw and to collide
// with, batched by square block of the ground; the lane network with its
// signalled junctions; race routes; the closing walls and the spawn point.
// The bake writes it out; tests read it back.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "driving/city/CityMaterials.h"
#include "engine/render/Mesh.h"

namespace city {

struct BlockKey {
    int x = 0, z = 0;
    auto operator<=>(const BlockKey&) const = default;
};

/// One road of the lane network: its centre-line waypoints from its first
/// junction to its last, and the settings of its lanes.
struct TrafficRoad {
    std::string name;
    std::string from, to;  // junction ids
    std::vector<glm::vec3> waypoints;
    float width = 2.0f;               // lane offset from the centre line
    float limitNodeDistance = 30.0f;  // reach of links across a junction
    bool oneway = false, doubleLine = false;
    std::vector<int> doNotConnectTo;  // indices of other traffic roads
};

/// One signal head of a junction: where its pole stands and the stop
/// obstacle across the lanes it holds back.
struct SignalHead {
    bool used = false;
    glm::vec3 pole{0.0f};
    float yaw = 0.0f;  // the head faces the traffic it governs
    glm::vec3 stopCentre{0.0f};
    glm::vec3 stopHalf{0.0f};
    float stopYaw = 0.0f;
};

struct SignalJunction {
    std::string id;
    glm::vec3 centre{0.0f};
    SignalHead heads[4];  // north, south, east, west: the first two share a phase
};

struct RouteLine {
    std::string name;
    bool loop = false;
    std::vector<glm::vec3> points;  // along the lanes, a few metres apart
};

struct Wall {
    glm::vec3 centre{0.0f};
    glm::vec3 half{0.0f};
    float yaw = 0.0f;
};

/// A prop that stands as its own object (it moves, breaks or switches).
struct LooseProp {
    std::string kind;  // "cone", "barrier", "ramp"
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    glm::vec3 size{1.0f};
};

struct CityModel {
    float blockSize = 120.0f;
    std::map<std::pair<BlockKey, Material>, engine::MeshData> draw;
    std::map<std::pair<BlockKey, Material>, engine::MeshData> detail;  // small props
    std::map<std::pair<BlockKey, SolidKind>, engine::MeshData> solids;
    engine::MeshData water;
    engine::MeshData horizon;  // far hills beyond the world
    std::vector<TrafficRoad> roads;
    std::vector<SignalJunction> signals;
    std::vector<RouteLine> routes;
    std::vector<Wall> walls;
    std::vector<LooseProp> props;
    glm::vec3 spawn{0.0f};
    float spawnYaw = 0.0f;
    glm::vec2 boundsMin{0.0f}, boundsMax{0.0f};
    int buildings[6] = {};  // by district style

    BlockKey KeyOf(glm::vec2 p) const;
    engine::MeshData& Draw(glm::vec2 where, Material material) {
        return draw[{KeyOf(where), material}];
    }
    engine::MeshData& Detail(glm::vec2 where, Material material) {
        return detail[{KeyOf(where), material}];
    }
    engine::MeshData& Solid(glm::vec2 where, SolidKind kind) {
        return solids[{KeyOf(where), kind}];
    }
};

}  // namespace city
