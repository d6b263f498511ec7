#pragma once
// A sound held in memory as floating-point samples, -1..1, channels interleaved.
// The synthesis toolkit works on these, and clips are made from them.

#include <cstddef>
#include <vector>

namespace engine::synth {

struct Sound {
    int sampleRate = 44100;  // frames per second
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0; }

    /// A silent mono sound of the given length.
    static Sound Silence(double seconds, int sampleRate = 44100) {
        Sound sound;
        sound.sampleRate = sampleRate;
        sound.samples.assign(size_t(seconds * sampleRate + 0.5), 0.0f);
        return sound;
    }
};

}  // namespace engine::synth
