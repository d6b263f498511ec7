/*
 * Checks the math helpers against values worked out by hand: rotations, angles, scalar functions,
 * smoothing and colours. The rotation tests fix the conventions the rest relies on, with angles in
 * degrees, z forward, y up, and roll applied before pitch and pitch before yaw. Where a function
 * has an inverse, values are sent there and back and compared within a tolerance.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::QuatFromEuler;
using engine::vec3;

void ExpectNear(vec3 actual, vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
    // The pitches stay within 90 degrees of level, with 300 and 275 meaning -60 and -85. Beyond
    // that, the same rotation has another set of angles and the trip back could return those.
    const vec3 cases[] = {{0, 0, 0},     {10, 20, 30},    {45, 135, 300}, {80, 359, 1},
                          {300, 10, 90}, {275, 200, 179}, {-10, -20, -30}};
    for (vec3 degrees : cases) {
        // The way back gives angles from 0 up to 360, so -10, -20, -30 is expected as 350, 340,
        // 330.
        vec3 expected(engine::Repeat(degrees.x, 360), engine::Repeat(degrees.y, 360),
                      engine::Repeat(degrees.z, 360));
        ExpectNear(engine::EulerFromQuat(QuatFromEuler(degrees)), expected, 1e-2f);
    }
}

TEST(Math, EulerAppliesRollThenPitchThenYaw) {
    // Positive yaw turns forward to the right, and right to back.
    engine::quat yawRight = QuatFromEuler({0, 90, 0});
    // Rotating a quarter turn about the vertical moves both axes, so a wrong sign would show in
    // either check.
    ExpectNear(engine::Forward(yawRight), engine::kRight);
    ExpectNear(engine::Right(yawRight), -engine::kForward);
    // Positive pitch tips the nose down.
    EXPECT_LT(engine::Forward(QuatFromEuler({30, 0, 0})).y, -0.4f);
    // Roll before yaw: right rolls up to Y, which yaw leaves alone. Yaw first
    // would have sent it backwards.
    ExpectNear(QuatFromEuler({0, 90, 90}) * engine::kRight, engine::kUp);
    // Pitch before yaw: forward pitches down, which yaw leaves alone.
    ExpectNear(QuatFromEuler({90, 90, 0}) * engine::kForward, -engine::kUp);
    // Roll before pitch: up rolls to -X, which pitch leaves alone.
    ExpectNear(QuatFromEuler({90, 0, 90}) * engine::kUp, -engine::kRight);
}

TEST(Math, LookRotationFacesTheDirection) {
    vec3 direction = glm::normalize(vec3(1, 0.5f, -2));
    engine::quat look = engine::LookRotation(direction);
    ExpectNear(engine::Forward(look), direction);
    EXPECT_NEAR(engine::Right(look).y, 0.0f, 1e-5f);  // no roll
    EXPECT_GT(engine::Up(look).y, 0.0f);

    // Matches the Euler form of a heading with pitch and no roll.
    vec3 heading(20, 250, 0);
    ExpectNear(engine::EulerFromQuat(engine::LookRotation(engine::Forward(QuatFromEuler(heading)))),
               heading, 1e-2f);

    // Looking straight up still gives a proper rotation.
    engine::quat up = engine::LookRotation(engine::kUp);
    ExpectNear(engine::Forward(up), engine::kUp);
    EXPECT_NEAR(glm::length(up), 1.0f, 1e-5f);
}

TEST(Math, AnglesBetweenDirections) {
    EXPECT_NEAR(engine::AngleBetween(engine::kForward, engine::kRight), 90.0f, 1e-4f);
    EXPECT_NEAR(engine::AngleBetween(engine::kForward, -engine::kForward), 180.0f, 1e-4f);
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, engine::kRight, engine::kUp), 90.0f, 1e-4f);
    // This direction lies 45 degrees to the left of forward. Turns to the right about the up axis
    // count as positive.
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, vec3(-1, 0, 1), engine::kUp), -45.0f, 1e-4f);
}

TEST(Math, ScalarHelpers) {
    // The shorter way round, across 0: from 350 to 10 is +20 and not -340.
    EXPECT_FLOAT_EQ(engine::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::DeltaAngle(10, 350), -20);
    // 540 is the same as 180, and an exact half turn comes out positive.
    EXPECT_FLOAT_EQ(engine::DeltaAngle(0, 540), 180);
    // Negative input wraps up into the range, where a plain remainder would give -1.
    EXPECT_FLOAT_EQ(engine::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(engine::Repeat(7, 3), 1);
    // Past the length the value runs back: 2 - (3.5 - 2) = 0.5.
    EXPECT_FLOAT_EQ(engine::PingPong(3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(engine::PingPong(1.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(2, 4, 9), 1);
    // An empty range gives 0 and does not divide by zero.
    EXPECT_FLOAT_EQ(engine::InverseLerp(2, 2, 3), 0);
    // The fraction is clamped to 1, so the result stops at the end value.
    EXPECT_FLOAT_EQ(engine::Lerp(2, 4, 1.5f), 4);
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(engine::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(engine::MoveTowards(0, 10, 3), 3);
    // Only 2 away with a step of 3, so it lands on the target.
    EXPECT_FLOAT_EQ(engine::MoveTowards(0, -2, 3), -2);
    EXPECT_FLOAT_EQ(engine::MoveTowardsAngle(350, 10, 5), 355);
    // The distance is 5, so a step of 2.5 goes half the way along the straight line.
    ExpectNear(engine::MoveTowards(vec3(0), vec3(3, 4, 0), 2.5f), vec3(1.5f, 2, 0));
}

TEST(Math, SmoothDampSettlesWithoutOvershootAndRespectsMaxSpeed) {
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    // The velocity is carried from call to call through the reference, so each motion needs its
    // own variable.
    float value = 0, velocity = 0, previous = 0;
    // Two seconds, more than six times the smoothing time of 0.3 s.
    for (int frame = 0; frame < 120; ++frame) {
        value = engine::SmoothDamp(value, 10, velocity, 0.3f, kFrameSeconds);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.05f);

    // One long step lands no further than the target either.
    float v = 0;
    EXPECT_LE(engine::SmoothDamp(0, 1, v, 0.1f, 5.0f), 1.0f);

    vec3 position(0), speed(0);
    for (int frame = 0; frame < 60; ++frame)
        position = engine::SmoothDamp(position, vec3(100, 0, 0), speed, 0.5f, kFrameSeconds, 2.0f);
    // One second at a top speed of 2 covers at most 2 units, though the target is 100 away. The
    // lower bound below shows that it does move.
    EXPECT_LE(position.x, 2.0f + 1e-3f);
    EXPECT_GT(position.x, 1.0f);
}

TEST(Math, ColorHexAndHsv) {
    auto orange = Color::FromHex("#FF8000");
    ASSERT_TRUE(orange);
    // The digits 80 are 128 of 255. With no alpha digits the colour is opaque, and ToHex writes
    // that out as FF.
    EXPECT_FLOAT_EQ(orange->g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(orange->a, 1.0f);
    EXPECT_EQ(orange->ToHex(), "#FF8000FF");
    // The leading # is optional, and eight digits include alpha.
    EXPECT_EQ(Color::FromHex("12345678")->ToHex(), "#12345678");
    // A wrong number of digits or a digit that is not hexadecimal gives an empty result.
    EXPECT_FALSE(Color::FromHex("#12345"));
    EXPECT_FALSE(Color::FromHex("#GG0000"));

    // Hue is a fraction of the full circle: green at a third, blue at two thirds.
    EXPECT_NEAR((Color{0, 1, 0, 1}).ToHsv().h, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(Color::FromHsv({2.0f / 3.0f, 1, 1}).ToHex(), "#0000FFFF");
    // The third colour is a grey, which has no hue of its own but must still come back unchanged.
    const Color colors[] = {{0.2f, 0.4f, 0.6f, 1},
                            {0.9f, 0.1f, 0.3f, 1},
                            {0.5f, 0.5f, 0.5f, 1},
                            {1, 0.8f, 0, 1},
                            {0.1f, 0.9f, 0.2f, 1}};
    for (Color c : colors) {
        Color back = Color::FromHsv(c.ToHsv());
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    Color mid = engine::Lerp(Color::Black(), Color::White(), 0.25f);
    EXPECT_FLOAT_EQ(mid.r, 0.25f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f);
}

}  // namespace
