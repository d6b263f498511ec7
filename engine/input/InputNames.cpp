/*
 * Translates between the names in binding tables and the input enumerations. Keys go both ways,
 * gamepad buttons and axes only from name to value. Letters and digits are handled by their
 * character code, the other keys by a search of a pair table, and gamepad names by their index in
 * an array. Matching is exact and case-sensitive, and an unmatched name gives an empty optional
 * for the caller to handle.
 */
#include "engine/input/InputNames.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Both directions of the key lookup read this table, so one new row serves both. Key::Unknown has
// no row.
constexpr std::pair<Key, std::string_view> kNamedKeys[] = {
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
    {Key::LeftCtrl, "LeftCtrl"},
    {Key::RightCtrl, "RightCtrl"},
    {Key::LeftAlt, "LeftAlt"},
    {Key::RightAlt, "RightAlt"},
    {Key::F1, "F1"},
    {Key::F2, "F2"},
    {Key::F3, "F3"},
    {Key::F4, "F4"},
    {Key::F5, "F5"},
    {Key::F6, "F6"},
    {Key::F7, "F7"},
    {Key::F8, "F8"},
    {Key::F9, "F9"},
    {Key::F10, "F10"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Insert, "Insert"},
    {Key::Delete, "Delete"},
    {Key::AcBack, "AcBack"},
};

// In the order of the enumerations.
constexpr std::array<std::string_view, size_t(GamepadButton::Count)> kButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
};
// The index is the enumerator's value: "RightX" stands at 2, which is GamepadAxis::RightX.
// Reordering either side alone would silently bind the wrong axis.
constexpr std::array<std::string_view, size_t(GamepadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // "w" becomes Key(119). A capital "W" is not accepted here and finds no row below either.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return Key(c);
    }
    for (auto& [key, keyName] : kNamedKeys) {
        if (keyName == name) return key;
    }
    return std::nullopt;
}

std::string KeyName(Key key) {
    const auto code = int32_t(key);
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) {
        return std::string(1, char(code));
    }
    for (auto& [named, keyName] : kNamedKeys) {
        if (named == key) return std::string(keyName);
    }
    // This does not read back: KeyFromName("Unknown") gives nullopt.
    return "Unknown";
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (size_t i = 0; i < kButtonNames.size(); ++i) {
        if (kButtonNames[i] == name) return GamepadButton(i);
    }
    return std::nullopt;
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    for (size_t i = 0; i < kAxisNames.size(); ++i) {
        if (kAxisNames[i] == name) return GamepadAxis(i);
    }
    return std::nullopt;
}

}  // namespace engine
