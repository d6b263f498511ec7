/*
 * Inverts a mask of two named layers, which leaves every other bit set.
 */
#include "framework/utilities/Consts.h"

#include "engine/core/Layers.h"

unsigned Consts::Masks::TrafficCarsPathFinder() {
    return ~engine::Layers::Mask({"RaceObstacle", "Ignore Raycast"});
}
