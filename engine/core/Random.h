#pragma once
// Seeded random numbers that repeat exactly across runs, compilers and
// platforms: the generator and the mapping to integers and floats are our
// own, never the standard library's distributions. The global stream is what
// game code draws from; `--seed` seeds it and ResetStatics() rewinds it.
// Also 2D Perlin noise mapped into [0, 1].

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

/// One random stream: a 32-bit permuted congruential generator.
class RandomStream {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EED;

    explicit RandomStream(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    /// Uniform over all 32-bit values.
    std::uint32_t NextU32();

    /// Uniform in [0, 1], both ends included.
    float Value();

    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);

    /// Uniform over the disc / ball of radius 1, and over the sphere's surface.
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    std::uint64_t state_ = 0;
};

/// The global stream.
namespace Random {
RandomStream& Global();
inline void Seed(std::uint64_t seed) {
    Global().Seed(seed);
}
inline float Value() {
    return Global().Value();
}
inline int Range(int min, int maxExclusive) {
    return Global().Range(min, maxExclusive);
}
inline float Range(float min, float max) {
    return Global().Range(min, max);
}
inline glm::vec2 InsideUnitCircle() {
    return Global().InsideUnitCircle();
}
inline glm::vec3 InsideUnitSphere() {
    return Global().InsideUnitSphere();
}
inline glm::vec3 OnUnitSphere() {
    return Global().OnUnitSphere();
}
}  // namespace Random

/// Smooth 2D gradient noise in [0, 1], 0.5 on whole-number points; one
/// feature a unit. Used for camera shake, wind and surface variation.
float PerlinNoise(float x, float y);

}  // namespace engine
