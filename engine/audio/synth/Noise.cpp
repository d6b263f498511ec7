#include "engine/audio/synth/Noise.h"

#include <algorithm>
#include <bit>

namespace engine::synth {

float Noise::White() {
    // xorshift64*: fast, and good enough for sound.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    return float(double(bits >> 11) / double(1ull << 53) * 2 - 1);
}

// Rows of held random values, row k renewed every 2^k samples: each octave gets
// about the same energy, which is the pink slope.
float Noise::Pink() {
    ++pinkCounter_;
    const int row = std::min(kPinkRows - 1, std::countr_zero(pinkCounter_));
    const float fresh = White();
    pinkSum_ += fresh - pinkRows_[row];
    pinkRows_[row] = fresh;
    return (pinkSum_ + White()) / float(kPinkRows + 1);  // never beyond -1..1
}

// Integrated white noise that leaks back toward zero, so it never wanders off.
float Noise::Brown() {
    constexpr float kLeak = 0.995f;
    constexpr float kStep = 0.05f;
    brown_ = std::clamp(brown_ * kLeak + White() * kStep, -1.0f, 1.0f);
    return brown_;
}

}  // namespace engine::synth
