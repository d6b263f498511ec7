#pragma once
// The shared table of lane starts that links the city's roads: two entries
// per road (2i for side 0, 2i+1 for side 1), in parallel arrays.

#include <vector>

#include <glm/glm.hpp>

class KVZWaypointsContainer;

struct WpData {
    std::vector<bool> tsActive;
    std::vector<glm::vec3> tf01;  // node 0 of the lane
    std::vector<KVZWaypointsContainer*> tsParent;
    std::vector<bool> tsOneway;
    std::vector<bool> tsOnewayDoubleLine;
    std::vector<int> tsSide;

    size_t Size() const { return tsActive.size(); }
    void Clear() { *this = WpData{}; }
};
