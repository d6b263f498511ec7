/*
 * Turns samples from memory, a synthesised sound or a WAV file into clips of 16-bit PCM. The
 * factories check the format before building anything, and Load and FromSound both end in
 * FromFloat. Each clip gets its own id, by which the audio system is told when the clip dies.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/Wav.h"

namespace engine {

namespace {

// Atomic, so clips made on different threads still get different ids.
std::atomic<uint64_t> g_nextClipId{1};

// The channel count is tested first because the last check divides by it. Five stereo samples are
// refused, six make three frames, and an empty clip passes.
void CheckFormat(const std::string& name, size_t samples, int sampleRate, int channels) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(
            fmt::format("clip {}: {} channels; only 1 or 2", name, channels));
    }
    if (sampleRate <= 0) throw std::invalid_argument(fmt::format("clip {}: no sample rate", name));
    if (samples % size_t(channels) != 0) {
        throw std::invalid_argument(fmt::format("clip {}: samples do not fill whole frames", name));
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate, int channels)
    : name_(std::move(name)),
      pcm_(std::move(pcm)),
      sampleRate_(sampleRate),
      channels_(channels),
      id_(g_nextClipId++) {}

AudioClip::~AudioClip() {
    AudioSystem::ForgetClip(id_);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, std::span<const int16_t> samples,
                                                int sampleRate, int channels) {
    CheckFormat(name, samples.size(), sampleRate, channels);
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::vector<int16_t>(samples.begin(), samples.end()),
                      sampleRate, channels));
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::span<const float> samples,
                                                int sampleRate, int channels) {
    CheckFormat(name, samples.size(), sampleRate, channels);
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping keeps loud samples from wrapping round in 16 bits: 1.5 becomes 32767, -1
        // becomes -32767, and 0.5 rounds to 16384.
        return int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    });
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), std::move(pcm), sampleRate, channels));
}

std::shared_ptr<AudioClip> AudioClip::FromSound(std::string name, const synth::Sound& sound) {
    return FromFloat(std::move(name), sound.samples, sound.sampleRate, sound.channels);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    // Outside the try, so the reader's own errors pass unchanged; only a refused format is
    // rethrown with the file's path.
    const synth::Sound sound = synth::ReadWav(file);
    try {
        return FromSound(file.stem().string(), sound);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace engine
