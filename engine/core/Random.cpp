#include "engine/core/Random.h"

#include <glm/gtc/noise.hpp>

#include <cmath>

#include "engine/core/Statics.h"

namespace engine {
namespace {

// PCG32 (XSH-RR): a 64-bit linear congruential state, output permuted by a
// xorshift and a data-dependent rotation.
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;

std::uint32_t RotateRight(std::uint32_t value, unsigned amount) {
    return (value >> amount) | (value << ((32u - amount) & 31u));
}

// 24 bits fill a float's mantissa exactly, so every step is representable.
constexpr std::uint32_t kFloatBits = 24;
constexpr float kFloatSteps = static_cast<float>((1u << kFloatBits) - 1u);

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
    state_ = 0;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t RandomStream::NextU32() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    return RotateRight(shifted, static_cast<unsigned>(old >> 59u));
}

float RandomStream::Value() {
    return static_cast<float>(NextU32() >> (32 - kFloatBits)) / kFloatSteps;
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Reject the few lowest draws that would make some results more likely.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = NextU32();
    while (draw < threshold)
        draw = NextU32();
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

glm::vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomStream::OnUnitSphere() {
    constexpr float kShortestSquared = 1e-8f;  // too short to give a direction
    while (true) {
        glm::vec3 p = InsideUnitSphere();
        float squared = glm::dot(p, p);
        if (squared > kShortestSquared) return p / std::sqrt(squared);
    }
}

namespace Random {
RandomStream& Global() {
    static Static<RandomStream> stream;
    return *stream;
}
}  // namespace Random

float PerlinNoise(float x, float y) {
    return glm::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
