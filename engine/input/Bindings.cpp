/*
 * Turns JSON text into the BindingTable that Input reads. Load reads a file and Default uses the
 * built-in text, and both hand it to Parse, which checks the outer shape and passes each entry of
 * "inputs" to ReadBinding. That in turn uses ReadNames and ReadNumber for the fields. The checks
 * here report through Fail, which throws, so the caller gets either a full table or an exception,
 * not a half-filled one.
 */
#include "engine/input/Bindings.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/input/InputNames.h"

namespace engine {

namespace {

// The game's table, in the same form as a file, so that the default also tests the reader.
constexpr std::string_view kDefaultBindings = R"({"inputs": [
  {"name": "Vertical", "positive": ["Up", "w"], "negative": ["Down", "s"],
   "padAxes": [{"axis": "TriggerRight"}, {"axis": "TriggerLeft", "scale": -1},
               {"axis": "LeftY", "scale": -1}]},
  {"name": "Horizontal", "positive": ["Right", "d"], "negative": ["Left", "a"],
   "padAxes": [{"axis": "LeftX"}]},
  {"name": "Pitch", "positive": ["i"], "negative": ["k"], "padAxes": [{"axis": "RightY", "scale": -1}]},
  {"name": "Boost", "positive": ["LeftShift"], "padPositive": ["X"]},
  {"name": "HandBrake", "positive": ["Space"], "padPositive": ["A"]},
  {"name": "ResetCar", "positive": ["r"], "padPositive": ["Back"]},
  {"name": "Repair", "positive": ["t"], "padPositive": ["DpadDown"]},
  {"name": "ChangeView", "positive": ["c"], "padPositive": ["Y"]},
  {"name": "NextGear", "positive": ["e"], "padPositive": ["RightShoulder"]},
  {"name": "PrevGear", "positive": ["q"], "padPositive": ["LeftShoulder"]},
  {"name": "SwitchLights", "positive": ["l"], "padPositive": ["DpadUp"]},
  {"name": "SwitchABS", "positive": ["b"], "padPositive": ["DpadDown"], "padHold": "RightStick"},
  {"name": "SwitchESP", "positive": ["n"], "padPositive": ["DpadLeft"], "padHold": "RightStick"},
  {"name": "LeftTurn", "positive": ["z"], "padPositive": ["DpadLeft"]},
  {"name": "RightTurn", "positive": ["x"], "padPositive": ["DpadRight"]},
  {"name": "AlarmTurn", "positive": ["v"], "padPositive": ["B"], "padHold": "RightStick"},
  {"name": "ConnectTrailer", "positive": ["g"], "padPositive": ["LeftStick"]},
  {"name": "WheelsStiffness", "positive": ["f"], "padPositive": ["DpadRight"], "padHold": "RightStick"},
  {"name": "SwitchRadio", "positive": ["m"], "padPositive": ["DpadUp"], "padHold": "RightStick"},
  {"name": "Pause", "positive": ["p"], "padPositive": ["Start"]},
  {"name": "Back", "positive": ["Escape", "AcBack"], "padPositive": ["B"]}
]})";

// Throws, and so does not return. The readers rely on that: after "if (!value) Fail(...)" they use
// the value without another check.
[[noreturn]] void Fail(std::string_view source, std::string_view where, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}: {}", source, where, why));
}

// Reads an optional list of names, turning each into a T through fromName, whose result must test
// false for an unknown name. A missing field gives an empty list, the same as "[]". Order and
// duplicates are kept as written.
template <class T, class FromName>
std::vector<T> ReadNames(const nlohmann::json& entry, const char* field, FromName fromName,
                         std::string_view source, const std::string& where) {
    std::vector<T> out;
    if (!entry.contains(field)) return out;
    const auto& list = entry.at(field);
    if (!list.is_array()) Fail(source, where + "." + field, "expected a list");
    for (const auto& item : list) {
        if (!item.is_string()) Fail(source, where + "." + field, "expected names");
        auto value = fromName(item.get<std::string>());
        if (!value)
            Fail(source, where + "." + field, "unknown name \"" + item.get<std::string>() + "\"");
        out.push_back(*value);
    }
    return out;
}

// A missing field gives the fallback, but one of the wrong type is an error. Whole numbers count
// too, so "scale": -1 reads as -1.0.
float ReadNumber(const nlohmann::json& entry, const char* field, float fallback,
                 std::string_view source, const std::string& where) {
    if (!entry.contains(field)) return fallback;
    if (!entry.at(field).is_number()) Fail(source, where + "." + field, "expected a number");
    return entry.at(field).get<float>();
}

// Builds one binding. Fields that are absent keep the defaults of InputBinding, and fields with
// names not read here are passed over.
InputBinding ReadBinding(const nlohmann::json& entry, std::string_view source,
                         const std::string& where) {
    // The name comes first because the messages below quote it and Input looks bindings up by it.
    if (!entry.is_object() || !entry.contains("name") || !entry.at("name").is_string()) {
        Fail(source, where, "each input needs a \"name\"");
    }
    InputBinding binding;
    binding.name = entry.at("name").get<std::string>();
    // With the name added, a message shows the place in full: a bad key in the first default entry
    // would read "default bindings: inputs[0] (Vertical).positive: unknown name ...".
    const std::string at = where + " (" + binding.name + ")";
    binding.positive = ReadNames<Key>(entry, "positive", KeyFromName, source, at);
    binding.negative = ReadNames<Key>(entry, "negative", KeyFromName, source, at);
    binding.padPositive =
        ReadNames<GamepadButton>(entry, "padPositive", GamepadButtonFromName, source, at);
    binding.padNegative =
        ReadNames<GamepadButton>(entry, "padNegative", GamepadButtonFromName, source, at);
    if (entry.contains("padHold")) {
        const auto& hold = entry.at("padHold");
        // A value that is not a string becomes nullopt, so it fails with the same message as an
        // unknown button name.
        auto button =
            hold.is_string() ? GamepadButtonFromName(hold.get<std::string>()) : std::nullopt;
        if (!button) Fail(source, at + ".padHold", "expected a gamepad button name");
        binding.padHold = button;
    }
    if (entry.contains("mouse")) {
        for (const auto& button : entry.at("mouse")) {
            // Refuses fractions such as 1.5 and quoted numbers such as "1".
            if (!button.is_number_integer()) Fail(source, at + ".mouse", "expected button numbers");
            binding.mouse.push_back(button.get<int>());
        }
    }
    if (entry.contains("padAxes")) {
        for (const auto& item : entry.at("padAxes")) {
            if (!item.is_object() || !item.contains("axis") || !item.at("axis").is_string()) {
                Fail(source, at + ".padAxes", "each needs an \"axis\"");
            }
            auto axis = GamepadAxisFromName(item.at("axis").get<std::string>());
            if (!axis)
                Fail(source, at + ".padAxes",
                     "unknown axis \"" + item.at("axis").get<std::string>() + "\"");
            // Without a "scale" the axis counts as it is, with a factor of 1.
            binding.padAxes.push_back(
                {*axis, ReadNumber(item, "scale", 1, source, at + ".padAxes")});
        }
    }
    // The field's own default goes in as the fallback, so the defaults stay in InputBinding alone.
    // An entry with just a name gets sensitivity 3, gravity 3 and dead zone 0.19.
    binding.sensitivity = ReadNumber(entry, "sensitivity", binding.sensitivity, source, at);
    binding.gravity = ReadNumber(entry, "gravity", binding.gravity, source, at);
    binding.deadZone = ReadNumber(entry, "deadZone", binding.deadZone, source, at);
    if (entry.contains("snap")) {
        if (!entry.at("snap").is_boolean()) Fail(source, at + ".snap", "expected true or false");
        binding.snap = entry.at("snap").get<bool>();
    }
    return binding;
}

}  // namespace

// Parses the built-in text anew on each call, so callers should keep the result if they need it
// often.
BindingTable BindingTable::Default() {
    return Parse(kDefaultBindings, "default bindings");
}

// An empty "inputs" list is valid and gives an empty table. Two entries with the same name are
// both kept, but Input::Find returns the first.
BindingTable BindingTable::Parse(std::string_view json, std::string_view source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(source, "JSON", error.what());
    }
    if (!root.is_object() || !root.contains("inputs") || !root.at("inputs").is_array()) {
        Fail(source, "inputs", "expected a list \"inputs\"");
    }
    BindingTable table;
    const auto& inputs = root.at("inputs");
    for (size_t i = 0; i < inputs.size(); ++i) {
        // The index is part of the message because an entry may fail before its name is known.
        table.inputs.push_back(ReadBinding(inputs[i], source, fmt::format("inputs[{}]", i)));
    }
    return table;
}

BindingTable BindingTable::Load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser as they are in the file, with no line-end
    // conversion.
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string(), "file", "cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return Parse(text, file.string());
}

}  // namespace engine
