#pragma once
// How loud a placed sound is at a distance, and where the listener hears it.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class Rolloff {
    Logarithmic,  // halves with each doubling of distance past the minimum, as real sound does
    Linear,       // full at the minimum distance, silent at the maximum
};

/// Gain 0..1 at `distance` metres; constant inside `minDistance` and beyond `maxDistance`.
float DistanceGain(float distance, float minDistance, float maxDistance, Rolloff rolloff);

struct ListenerPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 velocity{0};

    /// A world point in the listener's frame: x right, y up, z ahead.
    glm::vec3 ToListener(const glm::vec3& world) const {
        return glm::inverse(rotation) * (world - position);
    }
};

}  // namespace engine
