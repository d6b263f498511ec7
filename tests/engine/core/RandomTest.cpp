/*
 * Checks the random streams and the noise function: equal seeds repeat, pinned values hold, and
 * draws stay inside their bounds. A stream's state moves on with its draws, so the order of calls
 * decides the values expected. The seeds are fixed, which makes the statistical checks give the
 * same result on each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Statics.h"

namespace {

using engine::RandomStream;

// A mix of every kind of draw, so a change in any mapping shows.
std::array<float, 6> Draws(RandomStream& stream) {
    // Order matters: the disc and sphere come first, then the braced list draws left to right, as
    // the language guarantees for braces but not for function arguments.
    glm::vec2 disc = stream.InsideUnitCircle();
    glm::vec3 sphere = stream.OnUnitSphere();
    return {stream.Value(),
            static_cast<float>(stream.Range(0, 1000)),
            stream.Range(-5.0f, 5.0f),
            disc.x,
            sphere.z,
            stream.InsideUnitSphere().y};
}

TEST(Random, SameSeedRepeatsAndOtherSeedsDiffer) {
    RandomStream a(1234), b(1234), c(1235);
    for (int i = 0; i < 50; ++i) {
        // Kept in a variable because a second Draws(a) would advance the stream and compare
        // different draws.
        auto drawn = Draws(a);
        EXPECT_EQ(drawn, Draws(b));
        EXPECT_NE(drawn, Draws(c));
    }
    a.Seed(99), b.Seed(99);
    EXPECT_EQ(Draws(a), Draws(b));
}

// Recorded runs replay only while these stay the same on every platform.
TEST(Random, FirstDrawsArePinned) {
    RandomStream stream(42);
    EXPECT_EQ(stream.NextU32(), 3270867926u);
    EXPECT_EQ(stream.NextU32(), 1795671209u);
    // Third draw on this stream, so the value depends on the two before it.
    EXPECT_EQ(stream.Range(0, 100), 35);
}

TEST(Random, DrawsStayInTheirRanges) {
    RandomStream stream(7);
    std::array<int, 5> counts{};
    double sum = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        int k = stream.Range(-2, 3);
        ASSERT_GE(k, -2);
        ASSERT_LT(k, 3);
        // Maps -2..2 to slots 0..4; the ASSERTs above leave the test before a bad k can index
        // outside the array.
        ++counts[k + 2];
        float f = stream.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float v = stream.Value();
        sum += v;
        ASSERT_LE(glm::length(stream.InsideUnitCircle()), 1.0f);
        ASSERT_LE(glm::length(stream.InsideUnitSphere()), 1.0f);
        ASSERT_NEAR(glm::length(stream.OnUnitSphere()), 1.0f, 1e-5f);
    }
    // Each of the five values is expected 4000 times, give or take 400.
    for (int count : counts)
        EXPECT_NEAR(count, kDraws / 5, kDraws / 50);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 2), 5);
    EXPECT_EQ(stream.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}

TEST(Random, GlobalStreamSeedsAndResets) {
    engine::Random::Seed(5);
    RandomStream seeded(5);
    EXPECT_EQ(engine::Random::Value(), seeded.Value());
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), seeded.Range(0, 1 << 30));

    // After a reset the global stream must continue like a default-constructed one, not from seed
    // 5.
    engine::ResetStatics();
    RandomStream fresh;
    EXPECT_EQ(engine::Random::Value(), fresh.Value());
}

TEST(Random, PerlinNoiseIsSmoothAndInRange) {
    float low = 1, high = 0;
    for (int i = 0; i < 400; ++i) {
        float x = 0.137f * i, y = 0.071f * i - 3;
        float n = engine::PerlinNoise(x, y);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        EXPECT_NEAR(engine::PerlinNoise(x + 1e-3f, y), n, 0.01f);
        low = std::min(low, n), high = std::max(high, n);
    }
    EXPECT_GT(high - low, 0.4f);  // it actually varies
    // Gradient noise is zero at whole-number coordinates, which lands on the middle of the 0..1
    // output.
    EXPECT_FLOAT_EQ(engine::PerlinNoise(3, -2), 0.5f);
}

}  // namespace
