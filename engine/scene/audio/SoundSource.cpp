/*
 * Keeps a sound's settings in plain fields and copies them to a voice that is made on first need.
 * Calls that start a sound or set its clip make the voice through Ensure; stopping, pausing and
 * asking do nothing without one.
 */
#include "engine/scene/audio/SoundSource.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/audio/AudioSceneSystem.h"

namespace engine {

// Fails only while there is no audio system, and a later call tries again. The Clip field is read
// just here, so changing it once the voice exists has no effect; SetClip does that.
bool SoundSource::Ensure() {
    if (source_) return true;
    AudioSceneSystem* system = AudioSceneSystem::Get();
    if (!system) return false;
    source_ = system->Audio().CreateSource();
    if (!Clip.empty()) source_->clip = system->LoadClip(Clip);
    // Starting from the present position keeps the first Sync from taking the distance to the
    // origin as movement.
    lastPosition_ = GetTransform().Position();
    return true;
}

void SoundSource::Awake() {
    Ensure();
}

void SoundSource::OnEnable() {
    // Happens at each enabling, not just the first.
    if (PlayOnAwake) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (Ensure()) source_->clip = std::move(clip);
}

std::shared_ptr<const AudioClip> SoundSource::GetClip() const {
    return source_ ? source_->clip : nullptr;
}

void SoundSource::Play() {
    if (!Ensure()) return;
    // The voice needs its settings and place before it starts.
    Sync();
    source_->Play();
}

void SoundSource::Stop() {
    if (source_) source_->Stop();
}

void SoundSource::Pause() {
    if (source_) source_->Pause();
}

void SoundSource::UnPause() {
    if (source_) source_->UnPause();
}

bool SoundSource::IsPlaying() const {
    return source_ && source_->IsPlaying();
}

void SoundSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!Ensure() || !clip) return;
    Sync();
    source_->PlayOneShot(std::move(clip), volumeScale);
}

void SoundSource::Sync() {
    if (!source_) return;
    AudioSceneSystem* system = AudioSceneSystem::Get();
    source_->loop = Loop;
    source_->volume = Volume;
    source_->pitch = Pitch;
    source_->spatialBlend = SpatialBlend;
    source_->minDistance = MinDistance;
    source_->maxDistance = MaxDistance;
    if (system) source_->group = system->Audio().Group(Group);
    glm::vec3 position = GetTransform().Position();
    float dt = Time::unscaledDeltaTime;
    // Moving 0.5 m in 0.02 s gives 25 m/s; a frame of no length gives zero instead of a division
    // by zero.
    source_->velocity = dt > 0 ? (position - lastPosition_) / dt : glm::vec3(0.0f);
    source_->position = position;
    lastPosition_ = position;
}

}  // namespace engine
