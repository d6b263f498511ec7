#pragma once
// Keeps the city's traffic from jamming a race: a traffic car that stands
// still beside a racer for a few seconds (queued at a light the racers run,
// or waiting on a racer that waits on it) leaves the traffic, as it would on
// its own after much longer.

#include <map>
#include <vector>

#include "engine/core/Math.h"

class TrafficCar;

namespace Race {

class RaceTraffic {
public:
    static constexpr float kNearMetres = 14.0f;  // from a racer's centre
    static constexpr float kStillKmh = 3.0f;     // below this a car stands
    static constexpr float kPatienceSeconds = 3.0f;

    /// One look, `seconds` after the last, with the racers where they are now.
    void Step(const std::vector<glm::vec3>& racers, float seconds);
    void Clear() { still_.clear(); }
    int Cleared() const { return cleared_; }

private:
    std::map<const TrafficCar*, float> still_;  // seconds standing beside a racer
    int cleared_ = 0;
};

}  // namespace Race
