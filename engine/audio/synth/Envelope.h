#pragma once
// Loudness over time for a note: attack, decay, sustain and release (ADSR),
// and the plain exponential decay of a struck or plucked sound.

namespace engine::synth {

struct Envelope {
    double attack = 0.01;  // seconds from 0 to full
    double decay = 0.1;    // seconds from full down to the sustain level
    double sustain = 0.7;  // level held while the note lasts, 0..1
    double release = 0.2;  // seconds from the sustain level to 0 after the note

    /// Level at `t` seconds after the note began, for a note held `length` seconds.
    double At(double t, double length) const;
    /// Seconds until the envelope of a note of that length is silent.
    double Duration(double length) const { return length + release; }
};

/// exp decay that halves every `halfLife` seconds.
double Decay(double t, double halfLife);

}  // namespace engine::synth
