#pragma once
// The registry of the player's nine settings, built on first use: missing
// keys get their start values, then every setting is loaded and applied, and
// the run counts as one launch. The audio manager must exist by then, since
// the two volumes apply through it.

#include <array>

#include "framework/settings/Settings.h"

class SettingsController {
public:
    static OptionSettings::SettingSensitivity& Sensitivity();
    static OptionSettings::SettingButtonSize& ButtonSize();
    static OptionSettings::SettingUnits& Units();
    static OptionSettings::SettingSoundsVolume& SoundsVolume();
    static OptionSettings::SettingMusicVolume& MusicVolume();
    static OptionSettings::SettingScreenResolution& ScreenResolution();
    static OptionSettings::SettingLockFPS& LockFPS();
    static OptionSettings::SettingQuality& SettingQuality();
    static OptionSettings::SettingLeftHandControl& LeftHandControl();

    /// The nine, in order.
    static const std::array<OptionSettings::ISetting*, 9>& allSettings();

    /// Start values for every missing key.
    static void SaveStartPrefs();
    /// Loads and applies every setting.
    static void GetPrefs();
};
