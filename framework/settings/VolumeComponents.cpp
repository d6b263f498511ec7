/*
 * Sets a sound source's volume from the player's setting when its component is enabled, scaled by
 * the component's own coefficient: a setting of 0.8 with a coefficient of 0.5 gives 0.4. Sound
 * components also list themselves from Awake to OnDestroy, so other code can reach them all.
 */
#include "framework/settings/VolumeComponents.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/scene/audio/SoundSource.h"
#include "framework/settings/SettingsController.h"

namespace OptionSettings {

namespace {
void ApplyVolume(engine::SoundSource& source, float volume) {
    source.Volume = volume;
    // A volume of 0 switches the source off altogether, and IsPlaying then reports false.
    source.SetEnabled(volume > 0);
}
}  // namespace

void MusicVolume::OnEnable() {
    // Uses the source already assigned, whereas SoundVolume looks its own up.
    if (_audioSource)
        ApplyVolume(*_audioSource, SettingsController::MusicVolume().Value() * _volumeCoeff);
}

bool MusicVolume::IsPlaying() const {
    return _audioSource && _audioSource->Enabled() && _audioSource->IsPlaying();
}

std::vector<SoundVolume*>& SoundVolume::AllSounds() {
    static engine::Static<std::vector<SoundVolume*>> all;
    return *all;
}

void SoundVolume::Awake() {
    AllSounds().push_back(this);
}

void SoundVolume::OnDestroy() {
    // The list holds raw pointers, so an entry left behind would dangle.
    std::erase(AllSounds(), this);
}

void SoundVolume::OnEnable() {
    // Looked up at every enable, so a source added while this was disabled is found.
    AudioSource = GetObject().GetComponent<engine::SoundSource>();
    if (AudioSource)
        ApplyVolume(*AudioSource, SettingsController::SoundsVolume().Value() * _volumeCoef);
}

bool SoundVolume::IsPlaying() const {
    return AudioSource && AudioSource->Enabled() && AudioSource->IsPlaying();
}

}  // namespace OptionSettings
