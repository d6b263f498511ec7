/*
 * Computes note levels directly from the time, with no state kept between calls.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

double Held(const Envelope& e, double t) {
    if (t < 0) return 0;
    // With an attack of 0 this test fails for every t from 0 on, so nothing is divided by zero.
    if (t < e.attack) return t / e.attack;
    if (t < e.attack + e.decay) return 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    return e.sustain;
}

}  // namespace

double Envelope::At(double t, double length) const {
    if (t < length) return Held(*this, t);
    // Release from wherever the note was when it ended, even mid-attack.
    const double from = Held(*this, length);
    if (release <= 0) return 0;
    // From a level of 0.7 with a release of 0.2, the level 0.1 seconds after the end is 0.35.
    return std::max(0.0, from * (1 - (t - length) / release));
}

double Decay(double t, double halfLife) {
    return t < 0 ? 0 : std::exp2(-t / halfLife);
}

}  // namespace engine::synth
