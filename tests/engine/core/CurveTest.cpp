/*
 * Checks curves made of keys with a time, a value and the slopes in and out. Evaluation is tested
 * at the keys, between them and beyond the ends, then the ready-made shapes and key insertion.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Curve;

TEST(Curve, HitsItsKeysAndHoldsTheEnds) {
    Curve curve({{0, 1, 0, 3}, {1, 2, -1, 0.5f}, {3, -1, 2, 0}});
    for (const auto& key : curve.keys)
        EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), -1);
    // Without keys the value is 0, and a single key holds everywhere.
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve({{2, 7, 0, 0}}).Evaluate(0), 7);
}

TEST(Curve, HermiteBetweenKeysFollowsTheTangents) {
    // Span 2, s = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
    Curve curve({{0, 0, 0, 2}, {2, 4, 0, 0}});
    // Tangents are scaled by the span: 0.5 from the slope plus 2 from the end value gives 2.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.125f * 2 * 2 + 0.5f * 4);
    // Leaving each key along its tangent.
    constexpr float h = 1e-3f;
    EXPECT_NEAR(curve.Evaluate(h) / h, 2.0f, 0.01f);
    EXPECT_NEAR((4 - curve.Evaluate(2 - h)) / h, 0.0f, 0.01f);

    EXPECT_FLOAT_EQ(Curve::Linear(0, 10, 4, 30).Evaluate(1), 15);
    EXPECT_FLOAT_EQ(Curve::Constant(0, 1, 3).Evaluate(0.3f), 3);
    // Flat ends make smoothstep: 3s^2 - 2s^3.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);

    constexpr float kStep = std::numeric_limits<float>::infinity();
    // An infinite slope out of a key holds its value until the next key's time.
    Curve stepped({{0, 1, 0, kStep}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);
}

TEST(Curve, AddKeyKeepsTimeOrder) {
    Curve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    // A time already taken is refused with -1, and the old key keeps its value 10.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_FLOAT_EQ(curve.keys[2].value, 10);
    EXPECT_FLOAT_EQ(curve.StartTime(), 0);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
}

}  // namespace
