/*
 * Owns the backend, the mixer groups and the listener, and turns each source's settings into the
 * gain, pitch, position and velocity of its voices. Sources register on creation and unregister as
 * they die, so the update can walk them through raw pointers. Voices are plain numbers handed out
 * by the backend; NewVoice() and FreeVoice() wrap that to keep the count and the list of paused
 * voices right. Update() lets time pass first, then applies settings, then clears away whatever
 * has ended.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Every live system, so that a dying clip can be dropped from each device. Never
// destroyed: a clip held by another static may die after this list would have.
std::vector<AudioSystem*>& LiveSystems() {
    static auto& systems = *new std::vector<AudioSystem*>;
    return systems;
}

}  // namespace

AudioSystem::AudioSystem(Options options) {
    if (!options.headless) {
        std::string error;
        backend_ = OpenOpenAlBackend(options.device, error);
        if (!backend_) LogWarning("[Audio] {}; the game runs silent", error);
    }
    if (!backend_) backend_ = MakeSilentBackend();
    // Master has to come first, since Master() returns the front. A deque keeps its elements in
    // place when it grows at the end, so the parent pointers and those returned by Group() survive
    // later AddGroup() calls.
    groups_.emplace_back("Master", nullptr);
    groups_.emplace_back("Music", &groups_.front());
    groups_.emplace_back("Sounds", &groups_.front());
    LiveSystems().push_back(this);
}

AudioSystem::~AudioSystem() {
    // Each dying source frees its voices and unregisters itself, which uses the backend,
    // `sources_` and `pausedVoices_`. Clearing here does that while all of those members still
    // exist.
    pointSources_.clear();
    auto& live = LiveSystems();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool AudioSystem::Silent() const {
    return backend_->Silent();
}
std::string AudioSystem::DeviceName() const {
    return backend_->Name();
}

void AudioSystem::ForgetClip(uint64_t clipId) {
    for (AudioSystem* system : LiveSystems())
        system->backend_->ForgetClip(clipId);
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource() {
    std::unique_ptr<AudioSource> source(new AudioSource(*this));
    Register(source.get());
    return source;
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& point,
                                  float volume, MixerGroup* group) {
    if (!clip) return;
    auto source = CreateSource();
    source->clip = std::move(clip);
    source->position = point;
    source->volume = volume;
    source->spatialBlend = 1;
    source->group = group;
    source->Play();
    // A source that got no voice is not kept and is destroyed on return; the others live until
    // Update() finds them stopped.
    if (source->IsPlaying()) pointSources_.push_back(std::move(source));
}

MixerGroup* AudioSystem::Group(std::string_view name) {
    for (MixerGroup& group : groups_) {
        if (group.Name() == name) return &group;
    }
    return nullptr;
}

MixerGroup& AudioSystem::AddGroup(std::string name, MixerGroup* parent) {
    return groups_.emplace_back(std::move(name), parent ? parent : &Master());
}

int AudioSystem::NewVoice() {
    const int voice = backend_->NewVoice();
    if (voice < 0) {
        // Logged once per system, so a busy scene does not fill the log.
        if (!warnedNoVoice_) LogWarning("[Audio] out of voices; a sound is dropped");
        warnedNoVoice_ = true;
        return -1;
    }
    ++voicesInUse_;
    return voice;
}

void AudioSystem::FreeVoice(int voice) {
    backend_->FreeVoice(voice);
    // Voice numbers are reused. Left in the list, this one could make SetPaused(false) resume a
    // voice that by then belongs to another sound.
    pausedVoices_.erase(std::remove(pausedVoices_.begin(), pausedVoices_.end(), voice),
                        pausedVoices_.end());
    --voicesInUse_;
}

int AudioSystem::VoicesInUse() const {
    return voicesInUse_;
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        for (AudioSource* source : sources_) {
            auto pause = [&](int voice) {
                // Only voices playing now are noted, so a source the game had paused itself stays
                // paused when the system resumes.
                if (voice >= 0 && backend_->State(voice) == VoiceState::Playing) {
                    backend_->Pause(voice);
                    pausedVoices_.push_back(voice);
                }
            };
            pause(source->voice_);
            for (auto& shot : source->shots_)
                pause(shot.voice);
        }
    } else {
        for (int voice : pausedVoices_)
            backend_->Resume(voice);
        pausedVoices_.clear();
    }
}

// Distance and panning are worked out here, not by the device, so that a
// partly placed source (spatial blend between 0 and 1) sounds in between and a
// silent device reports the same loudness a real one would play.
void AudioSystem::Apply(AudioSource& source) {
    const MixerGroup& group = source.group ? *source.group : Master();
    const glm::vec3 relative = listener_.ToListener(source.position);
    const bool placeable = !source.playing_ || source.playing_->Channels() == 1;
    const float blend = placeable ? std::clamp(source.spatialBlend, 0.0f, 1.0f) : 0.0f;
    const float distanceGain =
        DistanceGain(glm::length(relative), source.minDistance, source.maxDistance, source.rolloff);
    // Blends between full gain and the distance gain: with a distance gain of 0.25 and a blend of
    // 0.5, this is 1 - 0.75 * 0.5 = 0.625.
    const float spatialGain = 1 + (distanceGain - 1) * blend;

    source.heard_.gain = std::max(0.0f, source.volume) * spatialGain * group.Gain() * globalVolume_;
    source.heard_.position = relative * blend;

    VoiceParams params;
    params.gain = source.heard_.gain;
    params.pitch = source.pitch;
    // Position and velocity are both in the listener's frame, with the listener's own motion
    // subtracted. A blend of 0 makes both zero, which leaves the sound at the listener with no
    // Doppler shift.
    params.position = source.heard_.position;
    params.velocity =
        glm::inverse(listener_.rotation) * (source.velocity - listener_.velocity) * blend;
    params.loop = source.loop;
    if (source.voice_ >= 0) backend_->Set(source.voice_, params);
    // One-shots share everything but gain and looping. A looping one would never stop, and
    // Update() would never free its voice.
    params.loop = false;
    for (const AudioSource::Shot& shot : source.shots_) {
        params.gain = source.heard_.gain * shot.scale;
        backend_->Set(shot.voice, params);
    }
}

void AudioSystem::Update(float seconds) {
    if (!paused_) backend_->Advance(seconds);
    for (AudioSource* source : sources_) {
        Apply(*source);
        // Paused one-shots are not stopped, so they keep their voices through a pause.
        std::erase_if(source->shots_, [&](const AudioSource::Shot& shot) {
            if (backend_->State(shot.voice) != VoiceState::Stopped) return false;
            FreeVoice(shot.voice);
            return true;
        });
    }
    // Done after the loop above, because destroying a source removes it from `sources_`, which
    // must not change while it is being walked.
    std::erase_if(pointSources_, [](const std::unique_ptr<AudioSource>& s) {
        return !s->IsPlaying() && !s->IsPaused();
    });
}

}  // namespace engine
