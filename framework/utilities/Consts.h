#pragma once
// Names the game code relies on: tags, and layer masks built from layer names.

namespace Consts {

struct Tags {
    static constexpr const char* TRAFFIC_CAR = "IaCar";  // traffic cars
};

struct Masks {
    /// Every layer except "RaceObstacle" and "Ignore Raycast".
    static unsigned TrafficCarsPathFinder();
};

}  // namespace Consts
