#pragma once
// The city seen from straight above as a small picture for the minimap:
// water, ground by district, parks, roads and buildings.

#include "driving/city/Generators.h"
#include "engine/render/Image.h"

namespace city {

/// A square picture of the plan's bounds, north up, `size` pixels a side.
engine::Image PaintMap(const CityContext& city, int size);

}  // namespace city
