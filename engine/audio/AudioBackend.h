#pragma once
// What the audio system needs from a sound device: voices that play a clip
// with a gain, a pitch and a place relative to the listener. One implementation
// drives OpenAL; the other is silent and only keeps time, for headless runs
// and machines without a device.

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    glm::vec3 position{0};  // listener frame: x right, y up, z ahead; metres
    glm::vec3 velocity{0};  // relative to the listener, same frame; metres per second
    bool loop = false;
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual bool Silent() const = 0;
    virtual std::string Name() const = 0;

    /// A free voice, or -1 when the device has none left.
    virtual int NewVoice() = 0;
    virtual void FreeVoice(int voice) = 0;

    virtual void Start(int voice, const AudioClip& clip, float offsetSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Seek(int voice, float seconds) = 0;
    virtual void Set(int voice, const VoiceParams& params) = 0;

    virtual VoiceState State(int voice) const = 0;
    virtual float Offset(int voice) const = 0;

    /// Lets frame time pass for a device that keeps no time of its own.
    virtual void Advance(float /*seconds*/) {}
    /// The clip is gone: drop the device's copy of its samples.
    virtual void ForgetClip(uint64_t clipId) = 0;
};

std::unique_ptr<AudioBackend> MakeSilentBackend();

/// Opens an OpenAL device (empty name: the system's default); on failure
/// returns null and says why in `error`.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& device, std::string& error);

}  // namespace engine
