/*
 * Checks the small helpers one group at a time: rounding and wrapping, time conversion, trigger
 * filtering, ancestry, formatted logs and typed reads of preferences. The tests concentrate on
 * edges such as ties, negative numbers, empty ranges and values of the wrong type. Time is pinned
 * and logs are captured, so results do not depend on when or where they run.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/Clock.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/utilities/DateTimeExtension.h"
#include "framework/utilities/Extensions.h"
#include "framework/utilities/MathExtentions.h"
#include "framework/utilities/PrefsRead.h"
#include "framework/utilities/TDebug.h"
#include "framework/utilities/Trigger.h"

namespace {

using namespace framework_test;
using UtilitiesTest = Fixture;

TEST_F(UtilitiesTest, RoundingAndWrapping) {
    // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2.
    EXPECT_EQ(MathExtentions::ToInt(0.5f), 0);
    EXPECT_EQ(MathExtentions::ToInt(1.5f), 2);
    EXPECT_EQ(MathExtentions::ToInt(2.5f), 2);
    EXPECT_EQ(MathExtentions::ToInt(-2.5f), -2);
    // Both ends belong to the range, so 0 to 3 has four values: 5 wraps to 5 - 4 = 1, and -9 to -9
    // + 12 = 3.
    EXPECT_EQ(MathExtentions::Repeat(5, 0, 3), 1);
    EXPECT_EQ(MathExtentions::Repeat(-1, 0, 3), 3);
    EXPECT_EQ(MathExtentions::Repeat(2, 0, 3), 2);
    EXPECT_EQ(MathExtentions::Repeat(-9, 0, 3), 3);
    EXPECT_EQ(MathExtentions::Repeat(4, 2, 1), 2) << "an empty range gives its minimum";
    EXPECT_EQ(MathExtentions::AbsClamp(-3), -1);
}

TEST_F(UtilitiesTest, SpansAndUnixTime) {
    EXPECT_EQ(DateTimeExtension::TimeSpanToString(3725), "01:02:05");
    EXPECT_EQ(DateTimeExtension::TimeSpanToString(86400 + 3661), "1 DAYS 01:01:01");
    // Seconds go in and milliseconds come out.
    EXPECT_EQ(DateTimeExtension::ToUnixTime(DateTimeExtension::FromUnixTime(90)), 90000);
    // This moment is 22:13:20 UTC, so a minute earlier is still the same day there.
    engine::Clock::StartAt(std::chrono::system_clock::from_time_t(1'700'000'000));
    EXPECT_TRUE(DateTimeExtension::IsToday(DateTimeExtension::FromUnixTime(1'700'000'000 - 60)));
    EXPECT_FALSE(
        DateTimeExtension::IsToday(DateTimeExtension::FromUnixTime(1'700'000'000 - 86400)));
}

TEST_F(UtilitiesTest, TriggerIgnoresTrafficCarsAndOtherLayers) {
    auto* trigger = world->CreateObject("T")->AddComponent<Trigger>();
    // One bit per layer: the water on layer 4 would need bit 4.
    trigger->_layers = 1u << 0;  // Default
    engine::Object* car = world->CreateObject("Car");
    engine::Object* traffic = world->CreateObject("Traffic");
    // Traffic differs from the car only in this tag, so the tag alone causes its refusal.
    traffic->tag = "IaCar";
    engine::Object* water = world->CreateObject("Water");
    water->layer = 4;
    EXPECT_TRUE(trigger->Passes(*car));
    EXPECT_FALSE(trigger->Passes(*traffic));
    EXPECT_FALSE(trigger->Passes(*water));
}

TEST_F(UtilitiesTest, AncestorsAndFormattedLogs) {
    engine::Object* root = world->CreateObject("Root");
    engine::Object* child = world->CreateObject("Child", root);
    engine::Object* grandchild = world->CreateObject("Grandchild", child);
    EXPECT_TRUE(TransformExtensions::CheckParent(grandchild->transform, root->transform));
    // An object does not count as its own ancestor.
    EXPECT_FALSE(TransformExtensions::CheckParent(root->transform, root->transform));
    engine::LogCapture log;
    TDebug::Log("{0} of {1}", 3, 90);
    TDebug::LogWarning("no places here", DebugColors::Yellow);
    EXPECT_TRUE(log.Contains("3 of 90"));
    EXPECT_TRUE(log.Contains("no places here"));
}

TEST_F(UtilitiesTest, PrefsTellForeignValuesFromStoredOnes) {
    engine::PlayerPrefs::SetString("Units", "miles");
    // The lowest int, written as a subtraction because 2147483648 does not fit an int. It must
    // read back as a value, not as missing.
    engine::PlayerPrefs::SetInt("Count", -2147483647 - 1);
    EXPECT_FALSE(PrefsRead::TryGetInt("Units").has_value());
    EXPECT_EQ(PrefsRead::TryGetInt("Count"), -2147483647 - 1);
    EXPECT_FALSE(PrefsRead::TryGetInt("Missing").has_value());
    engine::PlayerPrefs::SetFloat("Volume", 0.25f);
    EXPECT_EQ(PrefsRead::TryGetFloat("Volume"), 0.25f);
    EXPECT_FALSE(PrefsRead::TryGetFloat("Units").has_value());
}

}  // namespace
