/*
 * Renders each instrument sample by sample through a lambda given to Render, and sums the results
 * into a loop buffer of fixed length. Oscillators, filters and the kick's phase carry state
 * between samples, so those lambdas rely on one call per sample in time order. Each voice shapes
 * its tone with a decay or envelope and then with Declick. Place only adds, so notes can go in in
 * any order; Master belongs after the last of them, as it sets the level of the whole sum.
 */
#include "bake/MusicKit.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

namespace bake::music {

using engine::synth::Biquad;
using engine::synth::Envelope;
using engine::synth::Noise;
using engine::synth::Oscillator;
using engine::synth::Render;
using engine::synth::Sound;
using engine::synth::Wave;

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDeclickSeconds = 0.003;  // every note starts and ends on a short ramp

// A gentle start and end, so no note begins or stops on a step.
float Declick(double t, double length) {
    const double in = std::min(1.0, t / kDeclickSeconds);
    const double out = std::min(1.0, std::max(0.0, (length - t) / kDeclickSeconds));
    return float(in * out);
}
}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Song::Song(double beatsPerMinute, int barCount) : bpm(beatsPerMinute), bars(barCount) {
    mix.sampleRate = kSampleRate;
    // The length is fixed here, so a later change to bpm or bars would not resize the buffer. At
    // 98 beats per minute a beat is 27000 samples, and 16 bars of four beats make 1728000.
    mix.samples.assign(size_t(std::llround(Seconds() * kSampleRate)), 0.0f);
}

void Song::Place(double beat, const Sound& sound, float gain) {
    const size_t length = mix.samples.size();
    // The remainder brings a start on or past the end back into the loop: beat 64 of a 64-beat
    // song lands on sample 0. A sound longer than the loop goes round again and adds to itself.
    size_t at = size_t(std::llround(beat * BeatSeconds() * kSampleRate)) % length;
    for (float sample : sound.samples) {
        mix.samples[at] += sample * gain;
        if (++at == length) at = 0;
    }
}

Sound Kick() {
    const double length = 0.42;
    double phase = 0;
    return Render(length, [&](double t, size_t) {
        const double hz = 46 + 110 * std::exp(-t * 28);
        // The pitch drops from 156 Hz towards 46 Hz, so the phase is summed step by step;
        // sin(kTwoPi * hz * t) with a changing hz would give the wrong pitch.
        phase += hz / kSampleRate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t * 7.5);
        const double click = std::exp(-t * 400) * 0.25;
        return float((body + click) * Declick(t, length));
    });
}

Sound Snare() {
    const double length = 0.3;
    Noise noise(7);
    Biquad band = Biquad::BandPass(2400, 0.9);
    Biquad high = Biquad::HighPass(900);
    return Render(length, [&](double t, size_t) {
        const double tone = std::sin(kTwoPi * 185 * t) * std::exp(-t * 30) * 0.55;
        // The noise decays at 16 against 30 for the tone, so the rattle outlasts the drum's pitch.
        const double rattle = high.Process(band.Process(noise.White())) * std::exp(-t * 16) * 1.6;
        return float((tone + rattle) * Declick(t, length));
    });
}

Sound Hat(bool open) {
    const double length = open ? 0.32 : 0.07;
    Noise noise(open ? 11 : 13);
    Biquad high = Biquad::HighPass(7500, 0.8);
    // The decay matches the length: at its end the open hat is down to about 0.056 and the closed
    // one to 0.015, leaving little for Declick to cut.
    const double decay = open ? 9 : 60;
    return Render(length, [&](double t, size_t) {
        return float(high.Process(noise.White()) * std::exp(-t * decay) * Declick(t, length));
    });
}

Sound Clap() {
    const double length = 0.25;
    Noise noise(17);
    Biquad band = Biquad::BandPass(1400, 1.2);
    return Render(length, [&](double t, size_t) {
        // Three quick bursts, then the tail.
        const double burst = std::fmod(t, 0.011) < 0.004 && t < 0.033 ? 1.0 : 0.0;
        // Bursts run from 0, 11 and 22 ms for 4 ms each, with silence between them; the tail
        // starts at full level at 33 ms. The noise and filter keep running through the gaps.
        const double env = t < 0.033 ? burst : std::exp(-(t - 0.033) * 22);
        return float(band.Process(noise.White()) * env * 1.8 * Declick(t, length));
    });
}

Sound Bass(int midi, double seconds, double brightnessHz) {
    const Envelope env{0.004, 0.12, 0.65, 0.06};
    const double length = env.Duration(seconds);
    Oscillator saw(Wave::Saw), sub(Wave::Sine);
    Biquad low = Biquad::LowPass(brightnessHz, 1.1);
    const double hz = NoteHz(midi);
    return Render(length, [&](double t, size_t) {
        // Both oscillators run at the same pitch, so the sine strengthens the saw's fundamental
        // and does not add a lower octave.
        const double tone = saw.Next(hz) * 0.55 + sub.Next(hz) * 0.75;
        return float(low.Process(float(tone)) * env.At(t, seconds) * Declick(t, length));
    });
}

Sound Pad(const std::vector<int>& chord, double seconds) {
    const Envelope env{0.25, 0.4, 0.75, 0.5};
    const double length = env.Duration(seconds);
    std::vector<Oscillator> voices;
    // Two voices for each chord note: voices 2k and 2k + 1 both play chord[k].
    for (size_t i = 0; i < chord.size() * 2; ++i)
        voices.emplace_back(Wave::Saw, kSampleRate, 0.13 * double(i));
    Biquad low = Biquad::LowPass(1400, 0.6);
    return Render(length, [&](double t, size_t) {
        double sum = 0;
        for (size_t i = 0; i < voices.size(); ++i) {
            // One voice of the pair is 0.35% sharp and the other as much flat: 440 Hz becomes
            // 441.54 and 438.46, which beat about three times a second.
            const double detune = (i % 2 == 0 ? 1.0 : -1.0) * 0.0035;
            sum += voices[i].Next(NoteHz(chord[i / 2]) * (1 + detune));
        }
        // Dividing by the voice count keeps three-note and four-note chords within the same range;
        // the chord must hold at least one note.
        const double level = sum / double(voices.size());
        return float(low.Process(float(level)) * env.At(t, seconds) * Declick(t, length));
    });
}

Sound ElectricPiano(const std::vector<int>& chord, double seconds) {
    // The extra 0.6 seconds hold the release, which has fallen to about 0.0045 by the end.
    const double length = seconds + 0.6;
    return Render(length, [&](double t, size_t) {
        double sum = 0;
        for (int note : chord) {
            const double hz = NoteHz(note);
            // A bell-like tine over a warm body, fading as a struck key does.
            const double body = std::sin(kTwoPi * hz * t + 0.6 * std::sin(kTwoPi * hz * t));
            const double tine = std::sin(kTwoPi * hz * 4 * t) * std::exp(-t * 9) * 0.25;
            sum += (body + tine) * std::exp(-t * 1.4);
        }
        const double release = t > seconds ? std::exp(-(t - seconds) * 9) : 1.0;
        return float(sum / double(chord.size()) * release * Declick(t, length));
    });
}

Sound Lead(int midi, double seconds) {
    const Envelope env{0.01, 0.2, 0.6, 0.12};
    const double length = env.Duration(seconds);
    Oscillator square(Wave::Square), saw(Wave::Saw);
    square.SetPulseWidth(0.32);
    Biquad low = Biquad::LowPass(2600, 0.9);
    const double hz = NoteHz(midi);
    return Render(length, [&](double t, size_t) {
        // The vibrato moves the pitch by up to 0.4% and fades in over the first third of a second,
        // so the note starts in tune.
        const double vibrato = 1 + 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t * 3);
        const double tone = square.Next(hz * vibrato) * 0.6 + saw.Next(hz * vibrato * 1.003) * 0.4;
        return float(low.Process(float(tone)) * env.At(t, seconds) * Declick(t, length));
    });
}

Sound Pluck(int midi, double seconds) {
    const double length = seconds + 0.35;
    Oscillator tri(Wave::Triangle), saw(Wave::Saw);
    Biquad low = Biquad::LowPass(3200, 0.7);
    const double hz = NoteHz(midi);
    return Render(length, [&](double t, size_t) {
        const double tone = tri.Next(hz) * 0.7 + saw.Next(hz * 2) * 0.18;
        const double env = std::exp(-t * 6.5) * (t > seconds ? std::exp(-(t - seconds) * 14) : 1.0);
        return float(low.Process(float(tone)) * env * Declick(t, length));
    });
}

void Master(Sound& sound, float peakDb) {
    // Brings every song to the same peak first, so that SoftClip bends each by a like amount;
    // clipping changes the peak, hence the second Normalize. Callers pass peakDb as a negative
    // number, such as -3.
    engine::synth::Normalize(sound, -1.0f);
    engine::synth::SoftClip(sound, 1.1f);
    engine::synth::Normalize(sound, peakDb);
}

}  // namespace bake::music
