/*
 * Turns slip of either sign into a grip coefficient that never falls below zero; Grip holds the
 * peak up to the extremum and defers to Evaluate beyond it.
 */
#include "engine/physics/FrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

float FrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    float value = asymptoteValue;
    if (s < extremumSlip) {
        const float t = s / extremumSlip;
        // With the extremum at slip 0.4 and value 1, slip 0.2 gives 0.75.
        value = extremumValue * t * (2.0f - t);
    } else if (s < asymptoteSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    } else if (asymptoteSlip <= extremumSlip && s <= extremumSlip) {
        value = extremumValue;
    }
    return std::max(0.0f, value * stiffness);
}

float FrictionCurve::Grip(float slip) const {
    if (std::fabs(slip) <= extremumSlip) return std::max(0.0f, extremumValue * stiffness);
    return Evaluate(slip);
}

}  // namespace engine::physics
