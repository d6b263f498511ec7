#pragma once
// The game's one preference store, reached from anywhere. The app installs the
// store opened in the player's profile; until then (and in tests that need no
// file) values live in memory only. Every write goes straight through, so
// nothing needs saving on quit.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Prefs.h"

namespace engine {

class PlayerPrefs {
public:
    /// Routes every read and write to `store`, which the caller keeps alive; null goes
    /// back to memory.
    static void Attach(Prefs* store);
    /// The same, and keeps the store alive.
    static void Install(std::shared_ptr<Prefs> store);
    static Prefs* Store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    /// The stored value when the key holds one of that kind; a finite number for floats.
    static std::optional<int> TryGetInt(std::string_view key);
    static std::optional<float> TryGetFloat(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
