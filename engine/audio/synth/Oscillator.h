#pragma once
// A band-limited oscillator. The saw and square waves smooth their jumps over a
// sample (polynomial band-limited steps), so high notes do not alias into hiss.

#include <cstdint>

namespace engine::synth {

enum class Wave { Sine, Saw, Square, Triangle };

class Oscillator {
public:
    explicit Oscillator(Wave wave, int sampleRate = 44100, double phase = 0)
        : wave_(wave), sampleRate_(sampleRate), phase_(phase) {}

    /// The next sample, -1..1, at this frequency in hertz; the frequency may change every sample.
    float Next(double frequencyHz);

    /// Fraction of a cycle spent high by the square wave, 0..1.
    void SetPulseWidth(double width) { pulseWidth_ = width; }
    double Phase() const { return phase_; }

private:
    Wave wave_;
    int sampleRate_;
    double phase_;  // 0..1 of a cycle
    double pulseWidth_ = 0.5;
    double triangle_ = 0;  // the integrated square that makes the triangle
};

}  // namespace engine::synth
