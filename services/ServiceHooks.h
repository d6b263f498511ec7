#pragma once
// What the services need from parts of the game that are wired in from
// above, or that tests replace: the texts of the current language, the
// sliding message, the sound level, game input, the network's reachability,
// the calendar clock, the device's identifier and the profile folder. Each
// has a default (the engine's own answer where it has one), so the services
// run alone. Reset with the other global state.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Source::Scripts::Advert::SettingsLaunchAds {
struct RewardSettingsAds;
}

namespace services {

struct ServiceHooks {
    /// Text of the current language by key; by default the key itself.
    std::function<std::string(std::string_view key)> localize;
    /// The sliding message at the top of the screen; by default only logged.
    std::function<void(const std::string& text, float seconds)> showMessage;
    /// Whether the internet can be reached; by default the engine's reachability.
    std::function<bool()> online;
    /// The global sound level, 0..1; by default the engine's audio, when it runs.
    std::function<void(float volume)> setAudioVolume;
    std::function<float()> audioVolume;
    /// The player's music volume setting; by default its start value.
    std::function<float()> musicVolume;
    /// Stops or restores game input while an ad covers the screen; by default
    /// everything held is released when the ad comes up.
    std::function<void(bool blocked)> blockInput;
    /// The calendar clock; by default the engine's.
    std::function<std::chrono::system_clock::time_point()> now;
    /// The device's identifier; by default the engine's.
    std::function<std::string()> deviceId;
    /// The ad settings of the game data; by default built-in ones.
    std::function<const Source::Scripts::Advert::SettingsLaunchAds::RewardSettingsAds*()>
        adSettings;
    /// Where the local analytics file and the reminders are kept; empty: the
    /// engine's profile folder.
    std::filesystem::path profileFolder;
};

/// The one set of hooks, with its defaults in place after a reset.
ServiceHooks& Hooks();

/// The hooks' answers, each falling back to the default when a hook is empty.
std::string Localize(std::string_view key);
void ShowMessage(const std::string& text, float seconds);
bool IsOnline();
std::chrono::system_clock::time_point Now();
std::filesystem::path ProfileFolder();
std::string DeviceId();
void SetAudioVolume(float volume);
float AudioVolume();
void BlockInput(bool blocked);

}  // namespace services
