/*
 * Checks the table that ties a named input to keys, mouse buttons and pad controls. The first test
 * reads the default table out of an Input built without arguments; the others hand JSON text
 * straight to BindingTable::Parse and need no Input. A good entry is compared field by field,
 * while bad ones must throw a runtime_error whose text leads back to the source and the field.
 */
#include "engine/input/Bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"

using engine::BindingTable;

namespace {

TEST(BindingsTest, DefaultTableBindsEveryInputTheGameReads) {
    const engine::Input input;
    for (const char* name :
         {"Vertical",     "Horizontal",     "Pitch",           "Boost",       "HandBrake",
          "ResetCar",     "Repair",         "ChangeView",      "NextGear",    "PrevGear",
          "SwitchLights", "SwitchABS",      "SwitchESP",       "LeftTurn",    "RightTurn",
          "AlarmTurn",    "ConnectTrailer", "WheelsStiffness", "SwitchRadio", "Back"}) {
        EXPECT_TRUE(input.HasInput(name)) << name;
    }
    // Each is on the keyboard and on a gamepad; driving has WASD and the arrows.
    for (const engine::InputBinding& b : input.Bindings().inputs) {
        EXPECT_FALSE(b.positive.empty()) << b.name;
        EXPECT_TRUE(!b.padPositive.empty() || !b.padAxes.empty()) << b.name;
    }
    const auto& table = input.Bindings().inputs;
    // Returns a copy of the entry and dereferences the search result directly, so ask only for
    // names the table holds; both names used below are in the list above.
    auto find = [&](const char* name) {
        return *std::find_if(table.begin(), table.end(), [&](auto& b) { return b.name == name; });
    };
    // Vector equality includes the order, so the arrow must stay listed before the letter.
    EXPECT_EQ(find("Vertical").positive,
              (std::vector<engine::Key>{engine::Key::Up, engine::Key('w')}));
    EXPECT_EQ(find("Horizontal").negative,
              (std::vector<engine::Key>{engine::Key::Left, engine::Key('a')}));
}

TEST(BindingsTest, FileFormatReadsEveryField) {
    // Key names take two forms here: a single character such as "d" reads as Key('d'), a word such
    // as "Right" as the named constant.
    const BindingTable table = BindingTable::Parse(R"({"inputs": [
        {"name": "Steer", "positive": ["d", "Right"], "negative": ["a"],
         "padPositive": ["DpadRight"], "padNegative": ["DpadLeft"], "padHold": "LeftStick",
         "mouse": [3],
         "padAxes": [{"axis": "RightX", "scale": -1}],
         "sensitivity": 5, "gravity": 1, "deadZone": 0.1, "snap": false}]})");
    // Fatal, because inputs[0] is read next.
    ASSERT_EQ(table.inputs.size(), 1u);
    const engine::InputBinding& b = table.inputs[0];
    EXPECT_EQ(b.name, "Steer");
    EXPECT_EQ(b.positive, (std::vector<engine::Key>{engine::Key('d'), engine::Key::Right}));
    EXPECT_EQ(b.negative, std::vector<engine::Key>{engine::Key('a')});
    EXPECT_EQ(b.padPositive, std::vector<engine::GamepadButton>{engine::GamepadButton::DpadRight});
    EXPECT_EQ(b.padNegative, std::vector<engine::GamepadButton>{engine::GamepadButton::DpadLeft});
    EXPECT_EQ(b.padHold, engine::GamepadButton::LeftStick);
    EXPECT_EQ(b.mouse, std::vector<int>{3});
    ASSERT_EQ(b.padAxes.size(), 1u);
    EXPECT_EQ(b.padAxes[0].axis, engine::GamepadAxis::RightX);
    EXPECT_EQ(b.padAxes[0].scale, -1);
    EXPECT_EQ(b.sensitivity, 5);
    EXPECT_EQ(b.gravity, 1);
    EXPECT_FLOAT_EQ(b.deadZone, 0.1f);
    EXPECT_FALSE(b.snap);
}

TEST(BindingsTest, BadTablesNameTheSourceAndField) {
    // `mentions` is a fragment the error text must contain. For the unknown key "Enter" that is
    // "inputs[0] (Go).positive": index, name, then field. An entry without a name can be told only
    // by its index.
    struct Case {
        const char* json;
        const char* mentions;
    };
    const Case cases[] = {
        {"{", "JSON"},
        {R"({"axes": []})", "inputs"},
        {R"({"inputs": [{"positive": ["a"]}]})", "inputs[0]"},
        {R"({"inputs": [{"name": "Go", "positive": ["Enter"]}]})", "inputs[0] (Go).positive"},
        {R"({"inputs": [{"name": "Go", "padAxes": [{"axis": "Wheel"}]}]})", "Wheel"},
        {R"({"inputs": [{"name": "Go", "gravity": "fast"}]})", "gravity"},
        {R"({"inputs": [{"name": "Go", "snap": 1}]})", "snap"},
        {R"({"inputs": [{"name": "Go", "padHold": "Wheel"}]})", "padHold"},
    };
    for (const Case& c : cases) {
        try {
            BindingTable::Parse(c.json, "my.json");
            // Reached only when Parse returns normally; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("my.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
        }
    }
    EXPECT_THROW(BindingTable::Load("/nonexistent/bindings.json"), std::runtime_error);
}

}  // namespace
