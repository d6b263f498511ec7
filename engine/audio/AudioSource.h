#pragma once
// A sound emitter: one clip played on it at a time, looped or not, plus any
// number of one-shots on top, all at its place in the world. Settings changed
// on a playing source are heard from the next AudioSystem::Update().
//
// Made by AudioSystem::CreateSource(); the system must outlive its sources.

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/Spatial.h"

namespace engine {

class AudioSystem;

class AudioSource {
public:
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;         // linear, 0..1
    float pitch = 1;          // playback speed; 2 is an octave up
    float spatialBlend = 0;   // 0 plays as it is, 1 fully placed in the world
    float minDistance = 1;    // metres of full loudness
    float maxDistance = 500;  // metres beyond which it gets no quieter
    Rolloff rolloff = Rolloff::Logarithmic;
    glm::vec3 position{0};
    glm::vec3 velocity{0};        // metres per second, for the Doppler shift
    MixerGroup* group = nullptr;  // null: the master group

    void Play();
    void Stop();  // the one-shots too
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// Plays `clip` once over whatever plays, at volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
    int OneShotsPlaying() const;

    /// What the listener hears of the source as of the last update.
    struct Heard {
        float gain = 0;         // after distance, volume, group and global volume
        glm::vec3 position{0};  // listener frame
    };
    Heard Hearing() const { return heard_; }

private:
    friend class AudioSystem;
    explicit AudioSource(AudioSystem& system) : system_(system) {}

    struct Shot {
        int voice;
        std::shared_ptr<const AudioClip> clip;
        float scale;
    };

    AudioSystem& system_;
    int voice_ = -1;
    std::shared_ptr<const AudioClip> playing_;  // the clip the voice holds
    float startAt_ = 0;                         // SetTime() before Play()
    std::vector<Shot> shots_;
    Heard heard_;
};

}  // namespace engine
