/*
 * Plays the click sound when an audio manager exists, then raises the button's event with the mode
 * set in its data.
 */
#include "driving/modes/GameModeButton.h"

#include "framework/audio/AudioManager.h"

namespace GameMode::GUI {

void GameModeButton::Fields(engine::FieldList& field) {
    field("_modeType", _modeType);
}

void GameModeButton::OnClick() {
    if (auto* audio = Audio::AudioManager::Instance()) audio->PlayOneShot(Audio::AudioType::Click);
    onClick.Raise(_modeType);
}

}  // namespace GameMode::GUI
