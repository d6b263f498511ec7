/*
 * Builds small AIPath routes in a scene and checks what they answer for a distance along the
 * route. Build turns the waypoints into cumulative distance tables, and the queries then find the
 * segment for a distance and blend position, side zones and speed limit. The tests cover wrapping
 * on loops, stopping on open routes, and degenerate input such as coincident waypoints. A static
 * list of live routes is checked as well.
 */
#include "control/ai/AIPath.h"

#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace {

using Tovr::AIPath;

// Makes routes out of scene objects, one child object per waypoint under a common root.
class AIPathTest : public SceneFixture {
protected:
    // A route through the given points; zones and limits grow with the index.
    AIPath* Route(std::vector<glm::vec3> points, bool looped) {
        engine::Object* root = world.CreateObject("Route");
        auto* path = root->AddComponent<AIPath>();
        path->LoopedPath = looped;
        for (size_t i = 0; i < points.size(); ++i) {
            engine::Object* point = world.CreateObject("P" + std::to_string(i), root);
            point->transform.localPosition = points[i];
            // The arguments are left zone, right zone and speed limit. Waypoint 2 thus carries 2,
            // 4 and 20, which makes a wrong index show up in the results.
            path->Waypoints.emplace_back(point, float(i), 2.0f * float(i), 10.0f * float(i));
        }
        // Build comes last because it reads the waypoints; a point added afterwards would not be
        // in the tables.
        path->Build();
        return path;
    }
    // A 40 m by 20 m rectangle, 120 m round.
    AIPath* Rectangle(bool looped) {
        return Route({{0, 0, 0}, {0, 0, 40}, {20, 0, 40}, {20, 0, 0}}, looped);
    }
};

TEST_F(AIPathTest, TablesOfLoopedAndOpenRoutes) {
    AIPath* loop = Rectangle(true);
    EXPECT_EQ(loop->PointsCount, 4);
    // A loop stores its first point again at the end, so four waypoints give five points and the
    // closing side has a length of its own: 40 + 20 + 40 + 20 = 120.
    EXPECT_EQ(loop->Points.size(), 5u);
    EXPECT_EQ(loop->Distances, (std::vector<float>{0, 40, 60, 100, 120}));
    EXPECT_FLOAT_EQ(loop->Length(), 120);

    AIPath* open = Rectangle(false);
    EXPECT_EQ(open->Points.size(), 4u);
    EXPECT_FLOAT_EQ(open->Length(), 100);  // the closing side is not part of it
    // The older route stays first; creating a second one does not displace it.
    EXPECT_EQ(AIPath::FirstPath(), loop);
}

TEST_F(AIPathTest, LoopedDistancesWrapBothWays) {
    AIPath* loop = Rectangle(true);
    const glm::vec3 at3 = loop->GetRoutePoint(3).Position;
    // One lap is 120 m, so 123 - 120 and -117 + 120 both land on 3. The negative case needs care
    // because fmod keeps the sign of its input.
    EXPECT_NEAR(glm::distance(loop->GetRoutePoint(123).Position, at3), 0, 1e-4);
    EXPECT_NEAR(glm::distance(loop->GetRoutePoint(-117).Position, at3), 0, 1e-4);
    // Along the first side the direction points up the side.
    EXPECT_GT(loop->GetRoutePoint(20).Direction.z, 0.99f);
}

TEST_F(AIPathTest, WaypointDistancesGiveTheWaypointExactly) {
    AIPath* loop = Rectangle(true);
    float left, right, limit;
    const glm::vec3 p = loop->GetRoutePosition(60, left, right, limit);
    // At exactly 60 m the query counts as the start of the third side, with blend 0, and not as
    // the end of the second.
    EXPECT_FLOAT_EQ(loop->I, 0);
    EXPECT_NEAR(glm::distance(p, glm::vec3(20, 0, 40)), 0, 1e-5);
    EXPECT_FLOAT_EQ(left, 2);
    EXPECT_FLOAT_EQ(right, 4);
    EXPECT_FLOAT_EQ(limit, 20);
    // Halfway along the third side: halfway between its waypoints' values.
    loop->GetRoutePosition(80, left, right, limit);
    // The third side runs from 60 to 100, so 80 gives a blend of 0.5: left goes from 2 to 3 and
    // the limit from 20 to 30.
    EXPECT_FLOAT_EQ(left, 2.5f);
    EXPECT_FLOAT_EQ(limit, 25);
}

TEST_F(AIPathTest, OpenRouteEndsAtItsLastWaypoint) {
    AIPath* open = Rectangle(false);
    // One distance is exactly the route's length and the other lies beyond it; both must stop at
    // the end point and not wrap to the start.
    for (float d : {100.0f, 130.0f}) {
        AIPath::RoutePoint end = open->GetRoutePoint(d);
        EXPECT_NEAR(glm::distance(end.Position, glm::vec3(20, 0, 0)), 0, 1e-4) << d;
        // No road lies ahead, so the direction is exactly zero. A caller must not normalise it
        // unchecked.
        EXPECT_EQ(end.Direction, glm::vec3(0)) << d;
    }
}

TEST_F(AIPathTest, CoincidentWaypointsStayFinite) {
    AIPath* path = Route({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}}, true);
    // The sides measure 0, 10, 0 and 10, so the range runs past both ends of a 20 m lap. Blending
    // within a zero-length side would divide by zero.
    for (float d = -5; d < 30; d += 0.7f) {
        AIPath::RoutePoint point = path->GetRoutePoint(d);
        // Adding the components lets one check cover them, since a NaN or infinity in any of them
        // makes the sum non-finite.
        EXPECT_TRUE(std::isfinite(point.Position.x + point.Position.z + point.Direction.z)) << d;
    }
    AIPath* still = Route({{1, 0, 1}, {1, 0, 1}}, true);
    // With no length at all there is nothing to wrap by, and the query must still return the
    // waypoint's position.
    EXPECT_FLOAT_EQ(still->Length(), 0);
    EXPECT_EQ(still->GetRoutePoint(5).Position, glm::vec3(1, 0, 1));
}

TEST_F(AIPathTest, SpeedLimitsAreClampedAndDestroyedRoutesLeaveTheList) {
    AIPath* first = Rectangle(true);
    // The first route leaves the static list when its object is destroyed, otherwise the size and
    // FirstPath checks below would find it.
    world.DestroyImmediate(&first->GetObject());
    engine::Object* root = world.CreateObject("Fast");
    auto* path = root->AddComponent<AIPath>();
    // The ceiling is set before Build so that it applies there: 80 comes down to 30, and -5 is
    // raised to 0.
    path->MaxSpeedLimit = 30;
    path->Waypoints.emplace_back(root, 0, 0, 80);
    path->Waypoints.emplace_back(root, 0, 0, -5);
    path->Build();
    EXPECT_FLOAT_EQ(path->Waypoints[0].SpeedLimit, 30);
    EXPECT_FLOAT_EQ(path->Waypoints[1].SpeedLimit, 0);
    EXPECT_EQ(AIPath::AIPaths().size(), 1u);
    EXPECT_EQ(AIPath::FirstPath(), path);
}

}  // namespace
