#include "framework/utilities/PrefsRead.h"

#include <climits>
#include <cmath>

#include "engine/platform/PlayerPrefs.h"

// The store hands back the fallback for a value of another kind; asking with
// two different fallbacks tells a stored value from a foreign one.
std::optional<int> PrefsRead::TryGetInt(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const int low = engine::PlayerPrefs::GetInt(key, INT_MIN);
    if (low != INT_MIN) return low;
    if (engine::PlayerPrefs::GetInt(key, INT_MAX) == INT_MIN) return INT_MIN;
    return std::nullopt;
}

std::optional<float> PrefsRead::TryGetFloat(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const float a = engine::PlayerPrefs::GetFloat(key, -1.0f);
    const float b = engine::PlayerPrefs::GetFloat(key, -2.0f);
    if (a != b || !std::isfinite(a)) return std::nullopt;
    return a;
}
