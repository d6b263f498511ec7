#pragma once
// Plays the background music and the short interface sounds, and owns the
// sound and music volumes of the mixer. Music follows the scene (the garage
// theme in "MainMenu", the free-drive theme in "City", silence elsewhere) and
// the race events (the race theme while a race is prepared and run). A theme
// of several clips plays as a playlist from a random clip onward. It survives
// scene loads, since it switches the music from its own scene-load handler.

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/scene/audio/SoundSource.h"
#include "framework/patterns/Singleton.h"

namespace engine {
class MixerGroup;
}  // namespace engine

namespace Audio {

enum class AudioType { Garage = 0, Free = 1, Race = 2, Coins = 3, Click = 4 };

/// The clips of one theme or sound; no clips means silence.
struct Soundtrack {
    std::vector<std::string> _clips;  // resource paths of sounds
    AudioType _type = AudioType::Garage;

    const std::vector<std::string>& Clips() const { return _clips; }
    AudioType Type() const { return _type; }
    bool Empty() const { return _clips.empty(); }

    void Fields(engine::FieldList& field) {
        field("_clips", _clips);
        field("_type", _type);
    }
};

class AudioManager : public Tovr::Singleton<AudioManager> {
public:
    static constexpr const char* SOUNDS_VOLUME_KEY = "SoundsVolume";
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* SOUNDS_GROUP_NAME = "Sounds";
    static constexpr const char* kMusicGroupName = "Music";

    engine::Handle<engine::SoundSource> _oneShotSource;
    engine::Handle<engine::SoundSource> _backgroundSource;
    /// One entry per AudioType, in its order.
    std::vector<Soundtrack> _soundtracks;

    void Fields(engine::FieldList& field) override;

    void OnSceneChange(const std::string& scene);
    void OnRacePrepare();
    void OnRaceLeave();
    void OnRaceComplete(bool won);

    void ChangeBackgroundMusic(const Soundtrack& soundtrack);
    void PlayOneShot(AudioType type);
    void SetSoundsVolume(float volume);
    void SetMusicVolume(float volume);
    void EnableBackground(bool on);

    /// -80 dB for 0, else 20 log10(linear).
    static float LinearToDecibel(float linear);
    /// The mixer group the game's sounds play through, or null without an audio manager.
    static engine::MixerGroup* GetSoundGroup();

    /// The clip of the current theme that plays now, for the state and tests.
    const std::string& CurrentClip() const { return currentClip_; }

private:
    void AwakeSingleton() override;
    void OnDestroy() override;
    void Select(const Soundtrack& soundtrack);
    void Switch(const Soundtrack& soundtrack, int index);
    void StopPlaylist();
    engine::Routine WaitNext(Soundtrack soundtrack, int index);
    const Soundtrack& Track(AudioType type) const;

    engine::RoutineId _forNextWaiting;
    engine::Connection sceneLoaded_;
    std::string currentClip_;
};

}  // namespace Audio
