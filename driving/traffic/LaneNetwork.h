#pragma once
// The city's lane network as a whole: the shared table of lane starts, the
// rebuild that links the end of every lane to the lanes that may follow it,
// and the traffic hand. The traffic system runs these at the start of a drive.

#include <memory>
#include <vector>

#include "driving/traffic/WpData.h"

namespace engine {
class World;
}
class KVZWaypointsContainer;

/// Two entries per road with more than one waypoint, inactive otherwise.
void FillWpData(const std::vector<KVZWaypointsContainer*>& roads, WpData& data);
/// Every road's waypoints gathered and its links rebuilt: direct joins first, then crossings.
void UpdateAllWayPoints(const std::vector<KVZWaypointsContainer*>& roads,
                        const std::shared_ptr<WpData>& data);
/// Sets the traffic hand on every road and crossing, then rebuilds the network.
void DeffineDirection(engine::World& world, const std::vector<KVZWaypointsContainer*>& roads,
                      const std::shared_ptr<WpData>& data, int hand);
