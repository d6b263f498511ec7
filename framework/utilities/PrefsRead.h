#pragma once
// Reads from the player's preference store that tell a stored value from a
// missing one or one of another kind, so a damaged or foreign value can fall
// back to its default instead of being taken at face value.

#include <optional>
#include <string_view>

class PrefsRead {
public:
    /// The stored integer, or nothing when the key is missing or holds another kind.
    static std::optional<int> TryGetInt(std::string_view key);
    /// The stored finite float, or nothing.
    static std::optional<float> TryGetFloat(std::string_view key);
};
