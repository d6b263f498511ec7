#pragma once
// The compact description of the city that everything else is made from:
// ground and sea, districts with their building style, junctions, roads of a
// few kinds between them, open lots, ramps, landmarks, race routes and the
// spawn point. Read from a JSON file in content/ (City/CityPlan.json).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace city {

using Polygon = std::vector<glm::vec2>;  // (x, z) corners, either winding

struct Hill {
    glm::vec2 at{0.0f};
    float height = 0.0f;  // metres at the top
    float radius = 0.0f;  // metres to where the hill has fallen to about 14%
};

struct TerrainPlan {
    float baseHeight = 0.0f;
    std::vector<Hill> hills;
    Polygon sea;               // water, down to seaFloor
    float seaLevel = -1.2f;    // the water surface
    float seaFloor = -5.0f;    // ground under the water
    float quayHeight = 1.0f;   // land beside the water
    float edgeStart = 640.0f;  // beyond |x| or |z| of this the land rises into hills
    float edgeHeight = 45.0f;
};

enum class Style { Towers, OldTown, Harbour, Park, Suburb, Industrial };

struct District {
    std::string name;
    Style style = Style::Towers;
    Polygon area;
};

/// A kind of road: its cross-section and how traffic uses it.
struct RoadType {
    std::string name;
    int lanesEachWay = 1;
    float laneWidth = 3.5f;       // metres
    float median = 0.0f;          // metres between the two directions
    float sidewalk = 3.0f;        // raised path beside each kerb; 0 leaves a grass verge
    float trafficOffset = 1.75f;  // lane of the traffic, from the centre line
    bool centreLine = true;       // paint between the two directions
    bool medianTrees = false;
    bool guardRails = false;
    bool lamps = true;
    bool trees = false;  // trees along the sidewalk

    float Carriageway() const { return lanesEachWay * laneWidth; }  // one direction
    float HalfRoad() const { return median * 0.5f + Carriageway(); }
    float HalfTotal() const { return HalfRoad() + sidewalk; }
};

struct Junction {
    std::string id;
    glm::vec2 at{0.0f};
    bool lights = false;
    std::optional<float> height;  // surface height; from the ground when absent
};

/// A raised stretch of a road: between fractions `from` and `to` of its length
/// the deck stands `height` above the ground, with ramps of `ramp` metres.
struct Bridge {
    float from = 0.0f, to = 0.0f;
    float height = 0.0f;
    float ramp = 60.0f;
};

struct RoadPlan {
    std::string name;
    std::string type;
    std::string from, to;        // junction ids
    std::vector<glm::vec2> via;  // control points between them
    std::optional<Bridge> bridge;
};

struct Lot {
    std::string name;
    Polygon area;
    std::string surface = "asphalt";  // asphalt, concrete, gravel
};

struct Ramp {
    glm::vec2 at{0.0f};
    float yaw = 0.0f;  // degrees, the way a car drives up it
    float length = 10.0f, width = 5.0f, height = 2.0f;
};

struct Landmark {
    std::string kind;  // spire, clocktower, lighthouse, crane, watertower, pavilion, wheel
    glm::vec2 at{0.0f};
    float yaw = 0.0f;
    float scale = 1.0f;
};

/// A race through junctions in order; `laps` above 1 closes the loop.
struct RoutePlan {
    std::string name;
    std::vector<std::string> through;
    bool loop = false;
};

struct SpawnPlan {
    glm::vec2 at{0.0f};
    float yaw = 0.0f;
};

struct CityPlan {
    std::string name;
    glm::vec2 boundsMin{-720.0f}, boundsMax{720.0f};
    unsigned seed = 1;
    float blockSize = 120.0f;  // metres a side of a drawing block
    TerrainPlan terrain;
    std::vector<District> districts;
    std::map<std::string, RoadType> roadTypes;
    std::vector<Junction> junctions;
    std::vector<RoadPlan> roads;
    std::vector<Lot> lots;
    std::vector<Ramp> ramps;
    std::vector<Landmark> landmarks;
    std::vector<RoutePlan> routes;
    SpawnPlan spawn;

    const Junction* FindJunction(const std::string& id) const;
};

/// Reads a plan; on a fault returns nothing and puts the reason in `error`.
std::optional<CityPlan> ParsePlan(const nlohmann::json& json, std::string& error);
std::optional<CityPlan> LoadPlanFile(const std::string& file, std::string& error);

const char* StyleName(Style style);

}  // namespace city
