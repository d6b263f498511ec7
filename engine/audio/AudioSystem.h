#pragma once
// The sound device and everything heard through it: the listener, the mixer
// groups, the global volume and pause, and the sources. When no device can be
// opened, or the run is headless, the system runs silent: sources still play,
// keep time and end, but nothing reaches a speaker.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/Spatial.h"

namespace engine {

class AudioBackend;

class AudioSystem {
public:
    struct Options {
        bool headless = false;
        std::string device;  // empty: the system's default
    };

    explicit AudioSystem(Options options);
    AudioSystem() : AudioSystem(Options{}) {}
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool Silent() const;
    std::string DeviceName() const;

    std::unique_ptr<AudioSource> CreateSource();
    /// Plays a clip once, placed at a world point, on a source that frees itself.
    void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& point,
                         float volume = 1, MixerGroup* group = nullptr);

    void SetListener(const ListenerPose& pose) { listener_ = pose; }
    const ListenerPose& Listener() const { return listener_; }

    /// The groups "Master", "Music" and "Sounds" exist from the start; the last two feed Master.
    MixerGroup* Group(std::string_view name);
    MixerGroup& Master() { return groups_.front(); }
    MixerGroup& AddGroup(std::string name, MixerGroup* parent);

    /// Linear 0..1 over everything.
    void SetGlobalVolume(float volume) { globalVolume_ = volume; }
    float GlobalVolume() const { return globalVolume_; }
    /// Pauses every playing sound, and resumes them again; for the app going to the background.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Once a frame: lets time pass on a silent device, applies every source's
    /// settings and frees finished one-shots.
    void Update(float seconds);

    /// Voices in use, sources and one-shots together.
    int VoicesInUse() const;

    /// Called by a clip as it is destroyed.
    static void ForgetClip(uint64_t clipId);

private:
    friend class AudioSource;

    void Register(AudioSource* source) { sources_.push_back(source); }
    void Unregister(AudioSource* source);
    void Apply(AudioSource& source);
    int NewVoice();
    void FreeVoice(int voice);

    std::unique_ptr<AudioBackend> backend_;
    std::deque<MixerGroup> groups_;
    ListenerPose listener_;
    float globalVolume_ = 1;
    bool paused_ = false;
    std::vector<AudioSource*> sources_;
    std::vector<std::unique_ptr<AudioSource>> pointSources_;
    std::vector<int> pausedVoices_;
    int voicesInUse_ = 0;
    bool warnedNoVoice_ = false;
};

}  // namespace engine
