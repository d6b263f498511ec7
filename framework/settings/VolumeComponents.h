#pragma once
// Sources that take their loudness from the music or sounds setting each time
// they are enabled, without listening to the settings; a source whose
// loudness comes to 0 is switched off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/scene/audio/SoundSource.h"

namespace OptionSettings {

class MusicVolume : public engine::Component {
public:
    engine::Handle<engine::SoundSource> _audioSource;
    float _volumeCoeff = 1;

    void Fields(engine::FieldList& field) override {
        field("_audioSource", _audioSource);
        field("_volumeCoeff", _volumeCoeff);
    }
    bool IsPlaying() const;

private:
    void OnEnable() override;
};

class SoundVolume : public engine::Component {
public:
    float _volumeCoef = 1;
    engine::Handle<engine::SoundSource> AudioSource;

    /// Every live instance.
    static std::vector<SoundVolume*>& AllSounds();

    void Fields(engine::FieldList& field) override { field("_volumeCoef", _volumeCoef); }
    bool IsPlaying() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace OptionSettings
