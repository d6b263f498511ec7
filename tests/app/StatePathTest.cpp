/*
 * Checks StateAt and Compare on one small JSON state. StateAt gives an empty result for a path
 * that leads nowhere; Compare returns an error separately from its verdict, which it writes to
 * `holds`.
 */
#include "app/script/StatePath.h"

#include <gtest/gtest.h>

namespace {

TEST(StatePath, ReadsDottedPathsAndComparesByEachOperator) {
    auto state = nlohmann::ordered_json::parse(
        R"({"car": {"kmh": 42.5}, "windows": ["MainMenuWindow"], "race": {"members": [{"id": 3}]},
            "scene": "City"})");
    EXPECT_EQ(*app::StateAt(state, "car.kmh"), 42.5);
    EXPECT_EQ(*app::StateAt(state, "race.members.0.id"), 3);
    // The array has one element, so index 1 is past its end; in the check after it, a number has
    // nothing below it to step into.
    EXPECT_FALSE(app::StateAt(state, "race.members.1.id"));
    EXPECT_FALSE(app::StateAt(state, "car.kmh.more"));

    // `value` is the text before ParseValue reads it. The two scene rows show that City with and
    // without JSON quotes has to yield the same string.
    struct Case {
        const char* path;
        const char* op;
        const char* value;
        bool holds;
    } cases[] = {
        {"car.kmh", ">", "40", true},
        {"car.kmh", "<", "40", false},
        {"car.kmh", "==", "42.5", true},
        {"scene", "==", "\"City\"", true},
        {"scene", "!=", "City", false},
        {"windows", "has", "MainMenuWindow", true},
        {"windows", "has", "PauseWindow", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected verdict, so a Compare that never writes it fails
        // the test.
        bool holds = !c.holds;
        auto error =
            app::Compare(*app::StateAt(state, c.path), c.op, app::ParseValue(c.value), holds);
        EXPECT_FALSE(error) << c.path << " " << c.op;
        EXPECT_EQ(holds, c.holds) << c.path << " " << c.op << " " << c.value;
    }
    bool holds = false;
    // Ordering a string against a number and using an unknown operator must each return an error,
    // not merely a false verdict.
    EXPECT_TRUE(app::Compare(state["scene"], "<", app::ParseValue("3"), holds));
    EXPECT_TRUE(app::Compare(state["scene"], "~", app::ParseValue("3"), holds));
}

}  // namespace
