/*
 * Brings the audio device in line with the scene once a frame, after drawing, so sounds take the
 * positions the frame ended with. Sound sources reach the system through a global pointer, which
 * holds the latest one constructed. Pausing follows the runtime's onPause event.
 */
#include "engine/scene/audio/AudioSceneSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/audio/SoundSource.h"

namespace engine {
namespace {
AudioSceneSystem* gSystem = nullptr;
}

AudioSceneSystem::AudioSceneSystem(Runtime& runtime, bool headless)
    : runtime_(runtime), audio_(std::make_unique<AudioSystem>(AudioSystem::Options{headless, {}})) {
    gSystem = this;
    pause_ = runtime_.onPause.Subscribe([this](bool paused) { audio_->SetPaused(paused); });
}

AudioSceneSystem::~AudioSceneSystem() {
    // The handler captures `this`, so it must go before the object does; the runtime has to
    // outlive the system.
    runtime_.onPause.Unsubscribe(pause_);
    // Sources belong to components; they must go before the device.
    for (SoundSource* source : runtime_.GetWorld().FindObjectsOfType<SoundSource>(true))
        source->Stop();
    if (gSystem == this) gSystem = nullptr;
}

AudioSceneSystem* AudioSceneSystem::Get() {
    return gSystem;
}

std::shared_ptr<const AudioClip> AudioSceneSystem::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto file = Resources::Find(path, ".wav");
    // A missing file is not remembered: each request looks again and logs again.
    if (!file) {
        LogError("[Audio] no sound at '{}'", path);
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = AudioClip::Load(*file);
    clips_[path] = clip;
    return clip;
}

void AudioSceneSystem::EndFrame() {
    World& world = runtime_.GetWorld();
    if (SoundListener* listener = world.FindObjectOfType<SoundListener>()) {
        const Transform& t = listener->GetTransform();
        ListenerPose pose;
        pose.position = t.Position();
        pose.rotation = t.Rotation();
        audio_->SetListener(pose);
    }
    for (SoundSource* source : world.FindObjectsOfType<SoundSource>())
        source->Sync();
    // Unscaled time, so the device's update keeps its pace when the game is slowed or stopped.
    audio_->Update(Time::unscaledDeltaTime);
}

}  // namespace engine
