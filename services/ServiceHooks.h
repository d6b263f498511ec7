#pragma once
// What the services need from the layers that the app wires together: the
// texts of the current language, the sliding message, the sound level, the
// network's reachability, the calendar clock, the preference store and the
// profile folder. Each has a plain default so that the services run alone (in
// tests, or before the app has connected everything); the app replaces them
// at start-up. Reset with the other global state.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace services {

struct RewardSettingsAds;

struct ServiceHooks {
    /// Text of the current language by key; by default the key itself.
    std::function<std::string(std::string_view key)> localize;
    /// The sliding message at the top of the screen; by default only logged.
    std::function<void(const std::string& text, float seconds)> showMessage;
    /// Whether the internet can be reached; by default yes.
    std::function<bool()> online;
    /// The global sound level, 0..1; by default nowhere.
    std::function<void(float volume)> setAudioVolume;
    std::function<float()> audioVolume;
    /// The player's music volume setting; by default its start value.
    std::function<float()> musicVolume;
    /// Stops or restores game input while an ad covers the screen.
    std::function<void(bool blocked)> blockInput;
    /// The calendar clock; by default the system's.
    std::function<std::chrono::system_clock::time_point()> now;
    /// The device's identifier; by default a fixed text.
    std::function<std::string()> deviceId;
    /// The ad settings of the game data; by default built-in ones.
    std::function<const RewardSettingsAds*()> adSettings;
    /// The preference store; counters live in memory only without one.
    engine::Prefs* prefs = nullptr;
    /// Where the local analytics file and the reminders are kept; empty: the
    /// working folder's "profile".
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

}  // namespace services
