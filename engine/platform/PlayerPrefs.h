#pragma once
// The game's preference store as one global, the way game code reaches it.
// The app opens the store in the profile folder and installs it; tests install
// their own. With none installed, reads give the fallback and writes fail.

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Prefs.h"

namespace engine {

class PlayerPrefs {
public:
    /// Installs the store that every call below goes to (null removes it).
    static void Install(std::shared_ptr<Prefs> prefs);
    static Prefs* Store();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
};

}  // namespace engine
