/*
 * Answers, for any point on the plan, how high the ground is and which district it belongs to,
 * working from the plan alone.
 */
#include "driving/city/Terrain.h"

#include <algorithm>
#include <cmath>

#include "driving/city/Geometry.h"

namespace city {

// Measured by the larger coordinate, so the rim is a square: with edgeStart at 1000, (1060, 400)
// is 60 m deep.
float Terrain::EdgeDepth(const glm::vec2& p) const {
    float reach = std::max(std::abs(p.x), std::abs(p.y));
    return std::max(0.0f, reach - plan_.terrain.edgeStart);
}

bool Terrain::IsSea(const glm::vec2& p) const {
    const Polygon& sea = plan_.terrain.sea;
    return sea.size() >= 3 && Contains(sea, p);
}

float Terrain::Height(const glm::vec2& p) const {
    const TerrainPlan& t = plan_.terrain;
    // The sea overrides hills and rim, giving a flat floor.
    if (IsSea(p)) return t.seaFloor;
    float h = t.baseHeight;
    for (const Hill& hill : t.hills) {
        glm::vec2 d = (p - hill.at) / hill.radius;
        // At one radius from its middle a hill keeps about 14% of its height.
        h += hill.height * std::exp(-glm::dot(d, d) * 2.0f);
    }
    // Wooded hills close the world; they rise over 90 m and keep some shape.
    float edge = EdgeDepth(p);
    if (edge > 0) {
        float rise = std::clamp(edge / 90.0f, 0.0f, 1.0f);
        // Eases in and out, so the slope has no crease at either end.
        rise = rise * rise * (3 - 2 * rise);
        float shape = 0.65f + 0.35f * ValueNoise(p.x, p.y, 70.0f, 11);
        h += t.edgeHeight * rise * shape;
    }
    return h;
}

const District& Terrain::DistrictAt(const glm::vec2& p) const {
    // Where districts overlap, the first listed wins.
    for (const District& district : plan_.districts)
        if (Contains(district.area, p)) return district;
    // Points outside them all take the last district, so the plan needs at least one.
    return plan_.districts.back();
}

}  // namespace city
