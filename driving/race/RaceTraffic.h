#pragma once
// Keeps the city's traffic from jamming a race: a traffic car that stands
// still beside a racer for a few seconds (queued at a light the racers run,
// or waiting on a racer that waits on it) leaves the traffic, as it would on
// its own after much longer; and where the player cannot see, traffic close
// ahead of a bot leaves its way.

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

    static constexpr float kAheadMetres = 30.0f;  // of a bot's nose, along its heading
    static constexpr float kAsideMetres = 7.0f;   // either side of its heading

    /// Where a racer is and which way it faces; bots get their way cleared.
    struct Racer {
        glm::vec3 position, forward;
        bool bot;
    };

    /// One look, `seconds` after the last, with the racers where they are now
    /// and the player's eye at `viewer`.
    void Step(const std::vector<Racer>& racers, glm::vec3 viewer, float seconds);
    void Clear() { still_.clear(); }

private:
    std::map<const TrafficCar*, float> still_;  // seconds standing beside a racer
};

}  // namespace Race
