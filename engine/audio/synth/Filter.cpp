/*
 * Builds filter coefficients from a frequency, a q and a sample rate, then runs them one sample at
 * a time. The filters remember earlier samples, so each stream needs its own object and its
 * samples in order.
 */
#include "engine/audio/synth/Filter.h"

#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// Angular frequency terms shared by every section.
struct Warp {
    double cosW, alpha;
    Warp(double hz, double q, int rate) {
        const double w = 2 * std::numbers::pi * hz / rate;
        cosW = std::cos(w);
        alpha = std::sin(w) / (2 * q);
    }
};

}  // namespace

// Dividing by a0 here saves Process() from doing it for every sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double cutoffHz, double q, int sampleRate) {
    const Warp w(cutoffHz, q, sampleRate);
    // At 0 Hz the first three sum to 2 - 2cosW, as do the last three, so low frequencies pass at
    // gain 1.
    return {(1 - w.cosW) / 2, 1 - w.cosW, (1 - w.cosW) / 2, 1 + w.alpha, -2 * w.cosW, 1 - w.alpha};
}

Biquad Biquad::HighPass(double cutoffHz, double q, int sampleRate) {
    const Warp w(cutoffHz, q, sampleRate);
    return {(1 + w.cosW) / 2, -(1 + w.cosW), (1 + w.cosW) / 2,
            1 + w.alpha,      -2 * w.cosW,   1 - w.alpha};
}

Biquad Biquad::BandPass(double centreHz, double q, int sampleRate) {
    const Warp w(centreHz, q, sampleRate);
    return {w.alpha, 0, -w.alpha, 1 + w.alpha, -2 * w.cosW, 1 - w.alpha};
}

Biquad Biquad::Peak(double centreHz, double q, double gainDb, int sampleRate) {
    const Warp w(centreHz, q, sampleRate);
    // The gain at the centre is a squared, hence 40 and not 20: 6 dB gives a of about 1.41 and a
    // gain of about 2.
    const double a = std::pow(10, gainDb / 40);
    return {1 + w.alpha * a, -2 * w.cosW, 1 - w.alpha * a,
            1 + w.alpha / a, -2 * w.cosW, 1 - w.alpha / a};
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value is moved first, or it would be overwritten.
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return float(y);
}

OnePole::OnePole(double cutoffHz, int sampleRate)
    : k_(1 - std::exp(-2 * std::numbers::pi * cutoffHz / sampleRate)) {}

float OnePole::Process(float x) {
    y_ += (x - y_) * k_;
    return float(y_);
}

}  // namespace engine::synth
