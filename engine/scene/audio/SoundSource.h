#pragma once
// A sound at an object: a clip by resource path, looped or not, placed in the
// world by its spatial blend, playing through a mixer group.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {

class SoundSource : public Component {
public:
    std::string Clip;  // resource path of a WAV file
    bool Loop = false;
    bool PlayOnAwake = false;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float SpatialBlend = 1.0f;
    float MinDistance = 1.0f;    // metres
    float MaxDistance = 200.0f;  // metres
    std::string Group = "Sounds";

    void Fields(FieldList& field) override {
        field("Clip", Clip);
        field("Loop", Loop);
        field("PlayOnAwake", PlayOnAwake);
        field("Volume", Volume);
        field("Pitch", Pitch);
        field("SpatialBlend", SpatialBlend);
        field("MinDistance", MinDistance);
        field("MaxDistance", MaxDistance);
        field("Group", Group);
    }

    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> GetClip() const;
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Copies the fields to the voice and places it; the audio system calls it each frame.
    void Sync();
    AudioSource* Voice() { return source_.get(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Ensure();

    std::unique_ptr<AudioSource> source_;
    glm::vec3 lastPosition_{0.0f};
};

/// Where the ears are; the camera usually carries it.
class SoundListener : public Component {};

}  // namespace engine
