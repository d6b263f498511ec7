/*
 * Hands both reads straight to the engine's preference store and returns its optional unchanged,
 * leaving the default to the caller.
 */
#include "framework/utilities/PrefsRead.h"

#include "engine/platform/PlayerPrefs.h"

std::optional<int> PrefsRead::TryGetInt(std::string_view key) {
    return engine::PlayerPrefs::TryGetInt(key);
}

std::optional<float> PrefsRead::TryGetFloat(std::string_view key) {
    return engine::PlayerPrefs::TryGetFloat(key);
}
