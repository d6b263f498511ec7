/*
 * Runs one voice for the source's clip and a list of extra voices for one-shots, all drawn from
 * the audio system and driven through its backend. The clip's voice is taken by the first Play()
 * and kept until destruction; a one-shot's voice goes back on Stop() or when the system's update
 * finds it ended. Both ways of playing apply the settings before they start the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
    if (voice_ >= 0) system_.FreeVoice(voice_);
    system_.Unregister(this);
}

void AudioSource::Play() {
    if (!clip) return;
    if (voice_ < 0) voice_ = system_.NewVoice();
    if (voice_ < 0) return;
    // The shared reference keeps the sounding clip alive if `clip` is reassigned. It is set before
    // Apply(), which reads its channel count.
    playing_ = clip;
    system_.Apply(*this);
    system_.backend_->Start(voice_, *playing_, startAt_);
    startAt_ = 0;
}

void AudioSource::Stop() {
    if (voice_ >= 0) system_.backend_->Stop(voice_);
    for (Shot& shot : shots_)
        system_.FreeVoice(shot.voice);
    shots_.clear();
    startAt_ = 0;
}

void AudioSource::Pause() {
    if (voice_ >= 0) system_.backend_->Pause(voice_);
    for (Shot& shot : shots_)
        system_.backend_->Pause(shot.voice);
}

void AudioSource::UnPause() {
    if (voice_ >= 0) system_.backend_->Resume(voice_);
    for (Shot& shot : shots_)
        system_.backend_->Resume(shot.voice);
}

bool AudioSource::IsPlaying() const {
    return voice_ >= 0 && system_.backend_->State(voice_) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
    return voice_ >= 0 && system_.backend_->State(voice_) == VoiceState::Paused;
}

float AudioSource::Time() const {
    // A stopped voice has no position worth reading, so this reports where the next Play() will
    // begin.
    if (voice_ < 0 || system_.backend_->State(voice_) == VoiceState::Stopped) return startAt_;
    return system_.backend_->Offset(voice_);
}

void AudioSource::SetTime(float seconds) {
    if (voice_ >= 0 && system_.backend_->State(voice_) != VoiceState::Stopped) {
        system_.backend_->Seek(voice_, seconds);
    } else {
        startAt_ = seconds;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    const int voice = system_.NewVoice();
    if (voice < 0) return;
    // Listed before Apply() so that the new voice has its gain and pitch when it starts.
    shots_.push_back({voice, std::move(shot), volumeScale});
    system_.Apply(*this);
    system_.backend_->Start(voice, *shots_.back().clip, 0);
}

int AudioSource::OneShotsPlaying() const {
    return int(shots_.size());
}

}  // namespace engine
