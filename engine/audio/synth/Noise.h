#pragma once
// Seeded noise, so that a baked sound is the same on every build: white (flat),
// pink (-3 dB an octave, like wind and rolling tyres) and brown (-6 dB an octave, rumble).

#include <cstdint>

namespace engine::synth {

class Noise {
public:
    explicit Noise(uint64_t seed = 1) : state_(seed ? seed : 1) {}

    float White();
    float Pink();
    float Brown();

private:
    static constexpr int kPinkRows = 12;  // octaves of the pink generator

    uint64_t state_;
    float pinkRows_[kPinkRows] = {};
    float pinkSum_ = 0;
    uint32_t pinkCounter_ = 0;
    float brown_ = 0;
};

}  // namespace engine::synth
