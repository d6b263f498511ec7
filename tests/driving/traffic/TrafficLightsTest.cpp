/*
 * Builds a bare crossing of four heads in a test world and checks how its lights change phase. The
 * first test drops the scheduled calls and steps the cycle by hand, so it can assert the exact
 * second of each change. The second leaves the schedule running and allows for its random delay.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/traffic/TrafficLight.h"
#include "driving/traffic/TrafficLights2.h"
#include "tests/driving/DrivingFixture.h"

namespace {

class TrafficLightsTest : public DrivingFixture {
protected:
    TrafficLights2* Crossing() {
        engine::Object* root = world.CreateObject("Lights");
        for (const char* head : {"N", "S", "E", "W"}) {
            engine::Object* h = world.CreateObject(head, root);
            for (const char* lamp : {"Red", "Yellow", "Green", "Stop"})
                world.CreateObject(lamp, h);
            h->AddComponent<TrafficLight>();
        }
        return root->AddComponent<TrafficLights2>();
    }
    /// What a head shows: R, Y, G or - and whether its stop obstacle stands.
    std::string Shows(TrafficLights2& lights, const char* head) {
        // The head must be one that Crossing made, since the result is used unchecked.
        engine::Object* h = lights.GetObject().Find(head);
        std::string s;
        for (const char* lamp : {"Red", "Yellow", "Green"})
            if (h->Find(lamp)->ActiveSelf()) s += lamp[0];
        if (h->Find("Stop")->ActiveSelf()) s += "+stop";
        return s;
    }
};

TEST_F(TrafficLightsTest, PhasesAlternateWithYellowAndAllRedBetween) {
    TrafficLights2* lights = Crossing();
    Run(0.1f);
    // From here the cycle moves only through CycleStep, starting from a known phase.
    lights->CancelInvoke();
    lights->status = 13;
    lights->step = 0;
    lights->countTime = 0;
    lights->SetHeads();
    EXPECT_EQ(Shows(*lights, "N"), "R+stop");
    EXPECT_EQ(Shows(*lights, "E"), "G");
    // One second at a time: 16 s green, 3 s yellow, 7 s all red, then the other way.
    std::string sequence;
    int last = lights->status;
    for (int second = 1; second <= 60; ++second) {
        lights->CycleStep();
        if (lights->status != last) {
            sequence += std::to_string(second) + ":" + std::to_string(lights->status) + " ";
            last = lights->status;
        }
    }
    // A full cycle is 2 * (16 + 3 + 7) = 52 s, so second 60 is 8 s into the next green and the
    // heads read as at the start.
    EXPECT_EQ(sequence, "16:12 19:41 26:31 42:21 45:14 52:13 ");
    EXPECT_EQ(Shows(*lights, "N"), "R+stop");
    EXPECT_EQ(Shows(*lights, "W"), "G");
    lights->status = 21;
    lights->SetHeads();
    EXPECT_EQ(Shows(*lights, "S"), "Y");
    EXPECT_EQ(Shows(*lights, "E"), "R+stop");
}

TEST_F(TrafficLightsTest, TheCycleRunsOnGameTimeFromAShortRandomDelay) {
    TrafficLights2* lights = Crossing();
    Run(0.2f);
    int start = lights->status;
    EXPECT_TRUE(start == 13 || start == 31);
    // 19.5 s covers the longest delay plus the green, 19 s, yet is too short for the 52 s cycle to
    // return to its start.
    Run(3.0f + 16.5f);  // at most 3 s of delay, then 16 s of green
    EXPECT_NE(lights->status, start);
}

}  // namespace
