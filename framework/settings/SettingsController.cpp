/*
 * Owns the settings in a single registry that every accessor reaches through Get. The first access
 * builds it, writes missing start values, loads and applies all settings and adds one to the
 * launch count. A statics reset discards the registry, so the next access repeats the whole
 * sequence, and references obtained earlier must not be kept across it.
 */
#include "framework/settings/SettingsController.h"

#include <memory>

#include "engine/core/Statics.h"
#include "services/stats/PlayerStat.h"  // upward: the registry's first use counts a launch

namespace {

struct Registry {
    OptionSettings::SettingSensitivity sensitivity;
    OptionSettings::SettingButtonSize buttonSize;
    OptionSettings::SettingUnits units;
    OptionSettings::SettingSoundsVolume soundsVolume;
    OptionSettings::SettingMusicVolume musicVolume;
    OptionSettings::SettingScreenResolution screenResolution;
    OptionSettings::SettingLockFPS lockFps;
    OptionSettings::SettingQuality quality;
    OptionSettings::SettingLeftHandControl leftHand;
    // Array order is the order of saving and loading. The pointers refer to this object's own
    // members, so a Registry must not be copied or moved; holding it by unique_ptr keeps its
    // address fixed. A new setting must be added here and the size raised, also in allSettings.
    std::array<OptionSettings::ISetting*, 9> all{&sensitivity,  &buttonSize,  &units,
                                                 &soundsVolume, &musicVolume, &screenResolution,
                                                 &lockFps,      &quality,     &leftHand};
};

// Made on first use, like a static initialiser; a reset drops it so that the
// next use builds it again, as a restarted app does.
std::unique_ptr<Registry>& Slot() {
    static std::unique_ptr<Registry> registry;
    // The static initialiser registers the reset callback exactly once, however often Slot is
    // called.
    static const bool reset = (engine::OnResetStatics([] { registry.reset(); }), true);
    (void)reset;
    return registry;
}

Registry& Get() {
    auto& registry = Slot();
    if (!registry) {
        // The slot must be filled before the calls below, because they come back through Get; with
        // it still empty, each would start another build without end.
        registry = std::make_unique<Registry>();
        // Start values go in first, so the load that follows finds a key for every setting.
        SettingsController::SaveStartPrefs();
        SettingsController::GetPrefs();
        // Runs once per build, so the first use after a reset counts as another launch.
        services::PlayerStat::AddCountAppLogin(1);
    }
    return *registry;
}

}  // namespace

OptionSettings::SettingSensitivity& SettingsController::Sensitivity() {
    return Get().sensitivity;
}
OptionSettings::SettingButtonSize& SettingsController::ButtonSize() {
    return Get().buttonSize;
}
OptionSettings::SettingUnits& SettingsController::Units() {
    return Get().units;
}
OptionSettings::SettingSoundsVolume& SettingsController::SoundsVolume() {
    return Get().soundsVolume;
}
OptionSettings::SettingMusicVolume& SettingsController::MusicVolume() {
    return Get().musicVolume;
}
OptionSettings::SettingScreenResolution& SettingsController::ScreenResolution() {
    return Get().screenResolution;
}
OptionSettings::SettingLockFPS& SettingsController::LockFPS() {
    return Get().lockFps;
}
OptionSettings::SettingQuality& SettingsController::SettingQuality() {
    return Get().quality;
}
OptionSettings::SettingLeftHandControl& SettingsController::LeftHandControl() {
    return Get().leftHand;
}

const std::array<OptionSettings::ISetting*, 9>& SettingsController::allSettings() {
    return Get().all;
}

// If this is the first use, Get has already run the same pass during the build; the loop then
// skips keys that exist.
void SettingsController::SaveStartPrefs() {
    for (OptionSettings::ISetting* setting : Get().all)
        setting->SaveStartValue();
}

// Can be called again to reread the preferences: a value that differs raises onSwitch and is
// saved, and each setting is applied either way.
void SettingsController::GetPrefs() {
    for (OptionSettings::ISetting* setting : Get().all)
        setting->LoadFromPrefs();
}
