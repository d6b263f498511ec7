#include "driving/race/CityRaceRoute.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

// East along a street, one long chord across a junction, then north: the
// chord becomes a curve through the junction's corner, the streets stay.
TEST(RaceRouteTest, ALongChordAcrossAJunctionIsRounded) {
    const std::vector<glm::vec3> route = {{0, 0, 0},   {5, 0, 0},   {10, 0, 0},
                                          {25, 0, 21}, {25, 0, 26}, {25, 0, 31}};
    const auto rounded = Race::CityRaceRoute::RoundCorners(route, false);
    ASSERT_GT(rounded.size(), route.size());
    EXPECT_EQ(rounded.front(), route.front());
    EXPECT_EQ(rounded.back(), route.back());
    // The corner of the two streets is (25, 0); the chord's middle (17.5, 10.5)
    // cuts 7 m inside it. The curve stays outside the chord, near the corner.
    float furthest = 0;
    for (const glm::vec3& p : rounded) {
        if (p.x <= 10 || p.z >= 21) continue;  // the streets either side
        const float outside = ((p.x - 10) * 21 - p.z * 15) / glm::length(glm::vec2(15, 21));
        EXPECT_GT(outside, -0.01f) << p.x << " " << p.z;
        furthest = std::max(furthest, outside);
    }
    EXPECT_GT(furthest, 3.0f);
    // A route that only runs straight on, or in short steps, is kept.
    const std::vector<glm::vec3> straight = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}};
    EXPECT_EQ(Race::CityRaceRoute::RoundCorners(straight, false).size(), straight.size());
}

}  // namespace
