#pragma once
// The table that binds named axes and buttons ("Vertical", "HandBrake") to keys,
// mouse buttons, gamepad buttons and gamepad axes, with the smoothing of each.
//
// As JSON, one object with a list "inputs"; every field but "name" is optional:
//   {"name": "Vertical", "positive": ["Up", "w"], "negative": ["Down", "s"],
//    "padPositive": ["A"], "padNegative": [], "padHold": "RightStick", "mouse": [1],
//    "padAxes": [{"axis": "TriggerRight"}, {"axis": "LeftY", "scale": -1}],
//    "sensitivity": 3, "gravity": 3, "deadZone": 0.19, "snap": true}

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct PadAxisBinding {
    GamepadAxis axis = GamepadAxis::LeftX;
    float scale = 1;  // -1 turns the stick's direction around
};

struct InputBinding {
    std::string name;
    std::vector<Key> positive, negative;
    std::vector<GamepadButton> padPositive, padNegative;
    std::vector<int> mouse;  // mouse buttons that count as positive
    std::vector<PadAxisBinding> padAxes;
    // A chord: the pad buttons above count only while this one is held on the
    // same pad, and while it is held they do not count for inputs without it.
    std::optional<GamepadButton> padHold;
    float sensitivity = 3;   // units per second toward a pressed direction
    float gravity = 3;       // units per second back to 0 once released
    float deadZone = 0.19f;  // stick travel ignored around the centre
    bool snap = true;        // pressing the other way starts from 0 at once
};

struct BindingTable {
    std::vector<InputBinding> inputs;

    /// The game's bindings: driving on keys and gamepads, and the menus' "Back".
    static BindingTable Default();

    /// Parses the JSON form; throws std::runtime_error naming the source and field.
    static BindingTable Parse(std::string_view json, std::string_view source = "bindings");
    static BindingTable Load(const std::filesystem::path& file);
};

}  // namespace engine
