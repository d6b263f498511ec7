#pragma once
// A sound ready to be played: 16-bit samples, mono or stereo, shared by every
// source that plays it. Mono clips can be placed in the world; stereo ones
// always play as they are.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/synth/Sound.h"

namespace engine {

class AudioClip {
public:
    static std::shared_ptr<AudioClip> FromPcm16(std::string name, std::span<const int16_t> samples,
                                                int sampleRate, int channels = 1);
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::span<const float> samples,
                                                int sampleRate, int channels = 1);
    static std::shared_ptr<AudioClip> FromSound(std::string name, const synth::Sound& sound);
    /// Reads a WAV file; throws std::runtime_error naming the file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    size_t Frames() const { return pcm_.size() / size_t(channels_); }
    float Seconds() const { return float(Frames()) / float(sampleRate_); }
    const std::vector<int16_t>& Pcm() const { return pcm_; }
    /// Unique for the process; the sound device keys its copy of the samples by it.
    uint64_t Id() const { return id_; }

private:
    AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate, int channels);

    std::string name_;
    std::vector<int16_t> pcm_;
    int sampleRate_;
    int channels_;
    uint64_t id_;
};

}  // namespace engine
