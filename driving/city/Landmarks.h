#pragma once
// The buildings a player steers by, one kind each: the spire downtown, the
// old town's clock tower, the harbour's lighthouse and cranes, the water
// tower above the suburb, the park's wheel and bandstand. Also the front
// gardens of suburban houses.

#include "driving/city/CityPlan.h"
#include "driving/city/Generators.h"

namespace city {

void PlaceLandmark(CityContext& city, const Landmark& landmark);
void SuburbGarden(CityContext& city, const glm::vec2 house[4], float ground);

}  // namespace city
