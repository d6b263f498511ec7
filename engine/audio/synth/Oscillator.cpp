#include "engine/audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// Correction that turns an ideal jump at phase 0 into a band-limited one.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

float Oscillator::Next(double frequencyHz) {
    const double dt = std::fabs(frequencyHz) / sampleRate_;
    double value = 0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2 * std::numbers::pi * phase_);
            break;
        case Wave::Saw:
            value = 2 * phase_ - 1 - PolyBlep(phase_, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            double second = phase_ - pulseWidth_;
            if (second < 0) second += 1;
            value = (phase_ < pulseWidth_ ? 1 : -1) + PolyBlep(phase_, dt) - PolyBlep(second, dt);
            if (wave_ == Wave::Triangle) {
                // A leaky integral of the square is a triangle of the same pitch.
                triangle_ = dt * value * 4 + (1 - dt * 0.05) * triangle_;
                value = triangle_;
            }
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return float(value);
}

}  // namespace engine::synth
