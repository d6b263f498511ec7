#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "control/ai/AutopilotControl.h"

namespace {

using Tovr::AutopilotControl;
using Obstacle = AutopilotControl::Obstacle;

constexpr float kFree = std::numeric_limits<float>::max();

// A car 4.4 m long and 1.8 m wide whose near end is `gap` metres ahead of the
// autopilot's nose, centred `aside` metres right of the route.
Obstacle CarAt(float gap, float aside, float along = 0.0f, float across = 0.0f) {
    constexpr float kNose = 2.2f;
    return {kNose + gap, kNose + gap + 4.4f, aside - 0.9f, aside + 0.9f, along, across};
}

// The autopilot's car at 20 m/s on the route, moving over to `to`.
AutopilotControl::Move Towards(float to) {
    AutopilotControl::Move move;
    move.to = to;
    move.halfWidth = 0.9f;
    move.halfLength = 2.2f;
    move.nose = 2.2f;
    move.speed = 20.0f;
    return move;
}

TEST(AutopilotTest, JudgesEachWayPastTheCarsAhead) {
    struct Case {
        std::string what;
        std::vector<Obstacle> cars;
        float to;
        float atLeast, atMost;  // m/s
    };
    const std::vector<Case> cases = {
        {"an empty road", {}, 0.0f, kFree, kFree},
        // Traffic keeps to its lane, a little right of a race route.
        {"a car standing 30 m ahead: brake to stop behind it", {CarAt(30, 0.7f)}, 0.0f, 15, 17},
        {"the same car passed on the left", {CarAt(30, 0.7f)}, -2.0f, kFree, kFree},
        {"too close to get over before it", {CarAt(8, 0.7f)}, -2.0f, 0, 7},
        {"a car beside the car's way over", {CarAt(-1, -2.0f)}, -2.0f, 0, 0},
        {"a car beside it in the next lane, staying put", {CarAt(-1, -2.6f)}, 0.0f, kFree, kFree},
        {"a car ahead as fast as it", {CarAt(10, 0, 20)}, 0.0f, 20, kFree},
        {"an oncoming car in the way past", {CarAt(30, 0.7f), CarAt(40, -2.6f, -15)}, -2.0f, 0, 15},
        {"a car crossing into its way", {CarAt(20, 6, 0, -5)}, 0.0f, 0, 20},
        {"a car crossing away from it", {CarAt(20, 6, 0, 5)}, 0.0f, kFree, kFree},
        {"a car behind", {CarAt(-10, 0)}, 0.0f, kFree, kFree},
    };
    for (const Case& c : cases) {
        const float safe = AutopilotControl::SafeSpeed(c.cars, Towards(c.to));
        EXPECT_GE(safe, c.atLeast) << c.what;
        EXPECT_LE(safe, c.atMost) << c.what;
    }
}

}  // namespace
