#pragma once
// Filters for shaping synthesised sound: second-order sections (low-pass,
// high-pass, band-pass, peaking) from the bilinear transform of the analogue
// prototypes, and a one-pole smoother.

namespace engine::synth {

class Biquad {
public:
    static Biquad LowPass(double cutoffHz, double q = 0.7071, int sampleRate = 44100);
    static Biquad HighPass(double cutoffHz, double q = 0.7071, int sampleRate = 44100);
    static Biquad BandPass(double centreHz, double q = 1, int sampleRate = 44100);
    /// Boosts (positive) or cuts a band around the centre by `gainDb`.
    static Biquad Peak(double centreHz, double q, double gainDb, int sampleRate = 44100);

    float Process(float x);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// y += (x - y) * k: a gentle low-pass, also used to glide control values.
class OnePole {
public:
    OnePole(double cutoffHz, int sampleRate = 44100);
    float Process(float x);

private:
    double k_;
    double y_ = 0;
};

}  // namespace engine::synth
