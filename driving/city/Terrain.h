#pragma once
// The natural ground of the plan before roads are cut into it: a base level,
// hills, the sea and the hills that close the edge of the world. Also answers
// which district a point lies in.

#include <glm/glm.hpp>

#include "driving/city/CityPlan.h"

namespace city {

class Terrain {
public:
    explicit Terrain(const CityPlan& plan) : plan_(plan) {}

    /// Ground height at (x, z), metres.
    float Height(const glm::vec2& p) const;
    bool IsSea(const glm::vec2& p) const;
    /// How far beyond the edge start the point lies (0 inside the city).
    float EdgeDepth(const glm::vec2& p) const;
    /// The district a point lies in; the last one when none claims it.
    const District& DistrictAt(const glm::vec2& p) const;
    const CityPlan& Plan() const { return plan_; }

private:
    const CityPlan& plan_;
};

}  // namespace city
