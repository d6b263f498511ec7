#pragma once
// Plays the scene's sounds: owns the audio device (silent when headless or
// when none opens), moves the listener and the sources with their objects,
// and loads clips by resource path.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Runtime.h"

namespace engine {

class AudioSceneSystem : public RuntimeSystem {
public:
    AudioSceneSystem(Runtime& runtime, bool headless);
    ~AudioSceneSystem() override;

    static AudioSceneSystem* Get();
    AudioSystem& Audio() { return *audio_; }

    /// A clip by resource path (".wav" under the content roots); cached.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path);

    void EndFrame() override;

private:
    Runtime& runtime_;
    std::unique_ptr<AudioSystem> audio_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    Connection pause_;
};

}  // namespace engine
