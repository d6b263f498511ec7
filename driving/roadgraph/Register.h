#pragma once
// Registers the road-graph traffic types by the names scenes use.

namespace TrafficSimulation {

void RegisterRoadGraphTypes();

}  // namespace TrafficSimulation
