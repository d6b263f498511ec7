#pragma once
// The plan's roads laid on the ground: each road's centre line smoothed
// through its control points, trimmed back from the junctions it joins, and
// given a height profile that follows the ground gently, meets its junctions
// level and lifts over bridges. Junctions know their roads in the order
// they leave it, anticlockwise seen from above.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "driving/city/CityPlan.h"
#include "driving/city/Terrain.h"

namespace city {

struct CentreSample {
    glm::vec3 position{0.0f};   // on the road surface
    glm::vec2 direction{0, 1};  // along the road, unit, flat
    float distance = 0.0f;      // metres from the trimmed start
    float lift = 0.0f;          // metres the deck stands above its ordinary profile
};

struct Street {
    int index = 0;
    const RoadPlan* plan = nullptr;
    const RoadType* type = nullptr;
    int from = -1, to = -1;                // junction indices
    std::vector<glm::vec2> line;           // untrimmed, junction to junction, 1 m steps
    std::vector<CentreSample> samples;     // trimmed, about 2 m apart
    float trimFrom = 0.0f, trimTo = 0.0f;  // metres cut off at each end
    float Length() const { return samples.empty() ? 0.0f : samples.back().distance; }

    /// The centre at a distance along the trimmed line, interpolated.
    CentreSample At(float distance) const;
    bool IsBridgeAt(float distance) const { return At(distance).lift > 0.5f; }
};

/// One road end at a junction.
struct StreetEnd {
    int street = 0;
    bool atStart = true;   // the street's from-end
    glm::vec2 away{0, 1};  // heading from the junction into the road
    float angle = 0.0f;    // of `away`, radians, anticlockwise from +x
    float trim = 0.0f;
};

struct JunctionSite {
    int index = 0;
    const Junction* plan = nullptr;
    glm::vec3 centre{0.0f};       // y is the surface height
    std::vector<StreetEnd> ends;  // anticlockwise
    float LimitRadius() const;    // farthest trim
};

class StreetGraph {
public:
    /// Lays out the plan; on a fault (roads crossing with no junction, an
    /// impossible slope) `error` says where and the graph is left empty.
    bool Build(const CityPlan& plan, const Terrain& terrain, std::string& error);

    std::vector<Street> streets;
    std::vector<JunctionSite> junctions;

    /// The lowest distance from a point to any street's centre, and that street.
    float NearestStreet(const glm::vec2& p, int* street = nullptr, float* along = nullptr) const;

private:
    void SmoothLine(Street& street, const CityPlan& plan);
    void OrderEnds(JunctionSite& site);
    void Trim(JunctionSite& site);
    void Profile(Street& street, const Terrain& terrain);
    bool CheckCrossings(std::string& error) const;
    void IndexSegments();

    struct Cell {
        std::vector<std::pair<int, int>> segments;  // street, sample index
    };
    std::vector<Cell> cells_;
    glm::vec2 gridMin_{0.0f};
    int gridW_ = 0, gridH_ = 0;
    static constexpr float kCell = 32.0f;
};

}  // namespace city
