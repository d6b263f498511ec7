#pragma once
// Conversions between linear gain and decibels. -80 dB stands for silence, as
// mixers show it.

#include <cmath>

namespace engine {

constexpr float kSilenceDb = -80;

inline float DecibelsToGain(float db) {
    return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20);
}

inline float GainToDecibels(float gain) {
    return gain <= 0 ? kSilenceDb : std::fmax(kSilenceDb, 20 * std::log10(gain));
}

}  // namespace engine
