/*
 * Turns a distance into a gain by holding it between the two limits and then applying the chosen
 * curve.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine {

float DistanceGain(float distance, float minDistance, float maxDistance, Rolloff rolloff) {
    // Keeps the division at the end away from zero.
    minDistance = std::max(minDistance, 1e-3f);
    maxDistance = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, minDistance, maxDistance);
    if (rolloff == Rolloff::Linear) {
        if (maxDistance <= minDistance) return 1;
        return 1 - (d - minDistance) / (maxDistance - minDistance);
    }
    // With a minimum of 1, a distance of 4 gives 0.25.
    return minDistance / d;
}

}  // namespace engine
