#pragma once
// Turns a city plan into the city model: streets laid out, junctions,
// the lane network, buildings, props and ground, in that order, all from
// the plan's seed so that a plan always yields the same city.

#include <string>

#include "driving/city/CityModel.h"
#include "driving/city/CityPlan.h"
#include "engine/render/Image.h"

namespace city {

struct GenerateStats {
    int streets = 0, junctions = 0, signals = 0, lanes = 0, blocks = 0;
    size_t drawTriangles = 0, detailTriangles = 0, solidTriangles = 0;
    float roadKilometres = 0.0f;
};

/// False, with the reason in `error`, when the plan cannot be built.
bool Generate(const CityPlan& plan, CityModel& model, std::string& error,
              GenerateStats* stats = nullptr, engine::Image* map = nullptr);

}  // namespace city
