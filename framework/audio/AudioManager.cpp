/*
 * Turns scene loads and race events into changes of the background theme, which all go through
 * ChangeBackgroundMusic. That call ends the running playlist, stops the source and lets Select
 * pick a clip. For a theme of several clips, Switch and the WaitNext routine then call each other
 * in turn, one clip at a time, until StopPlaylist cancels the waiting routine. Short sounds take a
 * separate source, and volumes go to the mixer groups in decibels.
 */
#include "framework/audio/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "engine/scene/audio/SoundSource.h"
#include "framework/routines/Yielders.h"

namespace Audio {

namespace {

// Null while there is no audio scene system; the volume setters then do nothing.
engine::MixerGroup* Group(const char* name) {
    engine::AudioSceneSystem* system = engine::AudioSceneSystem::Get();
    return system ? system->Audio().Group(name) : nullptr;
}

std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path) {
    engine::AudioSceneSystem* system = engine::AudioSceneSystem::Get();
    return system ? system->LoadClip(path) : nullptr;
}

}  // namespace

void AudioManager::Fields(engine::FieldList& field) {
    Singleton::Fields(field);
    field("_oneShotSource", _oneShotSource);
    field("_backgroundSource", _backgroundSource);
    field("_soundtracks", _soundtracks);
}

void AudioManager::AwakeSingleton() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe(
        *this, [this](const std::string& scene) { OnSceneChange(scene); });
}

void AudioManager::OnDestroy() {
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoaded_);
}

// The enum value is the index into _soundtracks, so the order of that list matters. A type past
// its end gives a shared empty track, which callers treat as silence, and the returned reference
// stays valid.
const Soundtrack& AudioManager::Track(AudioType type) const {
    static const Soundtrack kSilence;
    const size_t index = static_cast<size_t>(type);
    return index < _soundtracks.size() ? _soundtracks[index] : kSilence;
}

void AudioManager::OnSceneChange(const std::string& scene) {
    if (scene == "MainMenu")
        ChangeBackgroundMusic(Track(AudioType::Garage));
    else if (scene == "City")
        ChangeBackgroundMusic(Track(AudioType::Free));
    else
        ChangeBackgroundMusic(Soundtrack{});
}

void AudioManager::OnRacePrepare() {
    ChangeBackgroundMusic(Track(AudioType::Race));
}

void AudioManager::OnRaceLeave() {
    ChangeBackgroundMusic(Track(AudioType::Free));
}

void AudioManager::OnRaceComplete(bool /*won*/) {
    ChangeBackgroundMusic(Track(AudioType::Free));
}

// Cancels only the wait for the next clip; the clip that is playing goes on until the source is
// stopped.
void AudioManager::StopPlaylist() {
    if (_forNextWaiting) StopRoutine(_forNextWaiting);
    _forNextWaiting = {};
}

// The playlist has to stop first: a WaitNext left over from the old theme would later put one of
// its clips over the new one. An empty soundtrack ends here, leaving silence and an empty
// CurrentClip().
void AudioManager::ChangeBackgroundMusic(const Soundtrack& soundtrack) {
    StopPlaylist();
    if (_backgroundSource) _backgroundSource->Stop();
    currentClip_.clear();
    if (soundtrack.Empty()) return;
    Select(soundtrack);
    if (_backgroundSource) _backgroundSource->Play();
}

void AudioManager::Select(const Soundtrack& soundtrack) {
    const int count = static_cast<int>(soundtrack.Clips().size());
    if (count > 1) {
        // Switch wraps the index, so the result is a valid clip whichever way Range treats its
        // upper bound.
        Switch(soundtrack, engine::Random::Range(0, count));
    } else if (count == 1) {
        currentClip_ = soundtrack.Clips().front();
        if (_backgroundSource) _backgroundSource->SetClip(LoadClip(currentClip_));
    }
}

// Needs at least one clip, since the count is a divisor; Select comes here only with two or more.
void AudioManager::Switch(const Soundtrack& soundtrack, int index) {
    if (_backgroundSource) _backgroundSource->Stop();
    const int count = static_cast<int>(soundtrack.Clips().size());
    // Wraps in both directions. With 3 clips, index 3 gives 0, and -1 gives (-1 + 3) % 3 = 2.
    const int wrapped = ((index % count) + count) % count;
    currentClip_ = soundtrack.Clips()[wrapped];
    if (_backgroundSource) _backgroundSource->SetClip(LoadClip(currentClip_));
    _forNextWaiting = StartRoutine(WaitNext(soundtrack, wrapped));
    if (_backgroundSource) _backgroundSource->Play();
}

// Takes the soundtrack by value because the routine outlives the call that started it, and the
// caller's object may be gone when the wait ends. A missing clip counts as 0 seconds, so the
// playlist moves on to the next one.
engine::Routine AudioManager::WaitNext(Soundtrack soundtrack, int index) {
    auto clip = _backgroundSource ? _backgroundSource->GetClip() : nullptr;
    co_await Yielders::WaitForSeconds(clip ? clip->Seconds() : 0.0f);
    Switch(soundtrack, index + 1);
}

void AudioManager::PlayOneShot(AudioType type) {
    const Soundtrack& track = Track(type);
    if (track.Empty() || !_oneShotSource) return;
    _oneShotSource->PlayOneShot(LoadClip(track.Clips().front()));
}

// Zero is a separate case because log10(0) is minus infinity. 1 gives 0 dB, 0.5 about -6 dB and
// 0.1 gives -20 dB. The input must not be negative.
float AudioManager::LinearToDecibel(float linear) {
    return linear == 0 ? -80.0f : 20.0f * std::log10(linear);
}

void AudioManager::SetSoundsVolume(float volume) {
    if (engine::MixerGroup* group = Group(SOUNDS_GROUP_NAME))
        group->SetVolumeDb(LinearToDecibel(volume));
}

void AudioManager::SetMusicVolume(float volume) {
    if (engine::MixerGroup* group = Group(kMusicGroupName))
        group->SetVolumeDb(LinearToDecibel(volume));
}

// Switching on starts the free-drive theme whatever the scene, not the theme that played before.
void AudioManager::EnableBackground(bool on) {
    if (on) {
        ChangeBackgroundMusic(Track(AudioType::Free));
        return;
    }
    if (_backgroundSource) _backgroundSource->Stop();
    StopPlaylist();
}

engine::MixerGroup* AudioManager::GetSoundGroup() {
    return Instance() ? Group(SOUNDS_GROUP_NAME) : nullptr;
}

}  // namespace Audio
