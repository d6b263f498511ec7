#pragma once
// Small value types shared by the physics module: checked ids for bodies,
// joints and wheels, a pose, layer masks and the fixed step length.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine::physics {

/// Game time of one physics step, in seconds.
inline constexpr float kStepSeconds = 0.02f;

/// A checked reference into a world's table; generation 0 is the null id.
/// A destroyed entry bumps its generation, so old ids read as invalid.
template <class Tag>
struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Id a, Id b) = default;
};

using BodyId = Id<struct BodyTag>;
using JointId = Id<struct JointTag>;
using WheelId = Id<struct WheelTag>;

/// Position and rotation of a body's origin (not of its centre of mass).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 TransformPoint(glm::vec3 local) const { return position + rotation * local; }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const {
        return glm::inverse(rotation) * (world - position);
    }
};

/// One bit per layer, layer 0 in bit 0.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask LayerBit(int layer) {
    return LayerMask(1) << layer;
}

}  // namespace engine::physics
