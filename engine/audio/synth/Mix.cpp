#include "engine/audio/synth/Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/Decibels.h"

namespace engine::synth {

Sound Render(double seconds, const std::function<float(double t, size_t i)>& voice,
             int sampleRate) {
    Sound sound = Sound::Silence(seconds, sampleRate);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = voice(double(i) / sampleRate, i);
    }
    return sound;
}

void MixInto(Sound& target, const Sound& source, size_t atFrame, float gain) {
    if (source.sampleRate != target.sampleRate || source.channels != target.channels) {
        throw std::invalid_argument("mixing sounds of different formats");
    }
    const size_t start = atFrame * size_t(target.channels);
    if (target.samples.size() < start + source.samples.size()) {
        target.samples.resize(start + source.samples.size(), 0.0f);
    }
    for (size_t i = 0; i < source.samples.size(); ++i)
        target.samples[start + i] += source.samples[i] * gain;
}

void Scale(Sound& sound, float gain) {
    for (float& s : sound.samples)
        s *= gain;
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float PeakDb(const Sound& sound) {
    return GainToDecibels(Peak(sound));
}

void Normalize(Sound& sound, float peakDb) {
    const float peak = Peak(sound);
    if (peak > 0) Scale(sound, DecibelsToGain(peakDb) / peak);
}

void FadeIn(Sound& sound, double seconds) {
    const size_t frames = std::min(sound.Frames(), size_t(seconds * sound.sampleRate));
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < sound.channels; ++c)
            sound.samples[f * sound.channels + c] *= float(f) / frames;
    }
}

void FadeOut(Sound& sound, double seconds) {
    const size_t total = sound.Frames();
    const size_t frames = std::min(total, size_t(seconds * sound.sampleRate));
    for (size_t f = 0; f < frames; ++f) {
        const float level = float(f) / frames;
        for (int c = 0; c < sound.channels; ++c) {
            sound.samples[(total - 1 - f) * sound.channels + c] *= level;
        }
    }
}

void SoftClip(Sound& sound, float drive) {
    const float norm = std::tanh(drive);
    for (float& s : sound.samples)
        s = std::tanh(s * drive) / norm;
}

// Frame i of the result, for i below the fade length n, is the start of the
// sound fading in over the tail fading out; from n on it is the sound itself,
// up to where the tail began. The last frame of the result is then followed, in
// the loop, by the tail's first frame at full level: the same as in the original.
Sound MakeLoop(const Sound& sound, double seconds, Crossfade curve) {
    const size_t total = sound.Frames();
    const size_t n = std::min(total / 2, size_t(seconds * sound.sampleRate));
    Sound loop = sound;
    loop.samples.resize((total - n) * sound.channels);
    for (size_t f = 0; f < n; ++f) {
        const double x = double(f) / n;
        double in = x, out = 1 - x;
        if (curve == Crossfade::EqualPower) {
            in = std::sin(x * std::numbers::pi / 2);
            out = std::cos(x * std::numbers::pi / 2);
        }
        for (int c = 0; c < sound.channels; ++c) {
            const size_t head = f * sound.channels + c;
            const size_t tail = (total - n + f) * sound.channels + c;
            loop.samples[head] = float(sound.samples[head] * in + sound.samples[tail] * out);
        }
    }
    return loop;
}

}  // namespace engine::synth
