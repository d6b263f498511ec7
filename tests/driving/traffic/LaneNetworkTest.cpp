#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/LaneNetwork.h"
#include "tests/driving/DrivingFixture.h"

namespace {

class LaneNetworkTest : public DrivingFixture {
protected:
    /// A road through the given centre-line points (x, z), waypoints as children.
    KVZWaypointsContainer* Road(std::vector<glm::vec2> points, bool oneway = false,
                                bool doubleLine = false) {
        engine::Object* object = world.CreateObject("Road" + std::to_string(roads.size()));
        auto* road = object->AddComponent<KVZWaypointsContainer>();
        road->oneway = oneway;
        road->doubleLine = doubleLine;
        for (size_t i = 0; i < points.size(); ++i) {
            engine::Object* w = world.CreateObject("W" + std::to_string(i), object);
            w->transform.SetPosition({points[i].x, 0, points[i].y});
        }
        roads.push_back(road);
        return road;
    }
    void Build(int hand = 0) { DeffineDirection(world, roads, data, hand); }

    std::vector<KVZWaypointsContainer*> roads;
    std::shared_ptr<WpData> data = std::make_shared<WpData>();
};

TEST_F(LaneNetworkTest, RoadsMeetingEndToEndAreJoinedDirectly) {
    KVZWaypointsContainer* a = Road({{0, 0}, {0, 25}, {0, 50}});
    KVZWaypointsContainer* b = Road({{0, 52}, {0, 80}, {0, 110}});
    Build();
    EXPECT_EQ(a->nextWay1, std::vector<KVZWaypointsContainer*>{b});
    EXPECT_EQ(a->nextWaySide1, std::vector<int>{1});
    EXPECT_EQ(b->nextWay0, std::vector<KVZWaypointsContainer*>{a});
    EXPECT_EQ(b->nextWaySide0, std::vector<int>{0});
    EXPECT_EQ(a->directConnectSide[1], b);
    // The other two ends lead nowhere, so both roads are dead ends.
    EXPECT_TRUE(a->bloked);
    EXPECT_TRUE(b->bloked);
}

TEST_F(LaneNetworkTest, DirectJoinsNeedLessThanThreeMetresAndCrossingsLessThanTheirReach) {
    struct Case {
        float gap;  // metres between the end of one lane and the start of the next
        bool direct, linked;
    };
    const Case cases[] = {
        {2.9f, true, true}, {3.0f, false, true}, {29.9f, false, true}, {30.0f, false, false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        roads.clear();
        KVZWaypointsContainer* a = Road({{0, 0}, {0, 50}});
        KVZWaypointsContainer* b = Road({{0, 50 + c.gap}, {0, 120}});
        Build();
        SCOPED_TRACE(::testing::Message() << "gap " << c.gap);
        EXPECT_EQ(a->directConnectSide[1] == b, c.direct);
        EXPECT_EQ(!a->nextWay1.empty(), c.linked);
        if (c.linked) {
            EXPECT_EQ(a->nextWay1[0], b);
        }
    }
}

TEST_F(LaneNetworkTest, AOneWaySingleLineRoadRunsOnItsCentreWithOneEnd) {
    KVZWaypointsContainer* oneway = Road({{0, 0}, {0, 40}, {0, 80}}, true);
    KVZWaypointsContainer* next = Road({{0, 90}, {0, 150}}, true);
    Build();
    EXPECT_FLOAT_EQ(oneway->widthToUse, 0.0f);
    EXPECT_FALSE(data->tsActive[0]);
    EXPECT_TRUE(data->tsActive[1]);
    EXPECT_TRUE(oneway->nextWay0.empty());
    EXPECT_EQ(oneway->nextWay1, std::vector<KVZWaypointsContainer*>{next});
    EXPECT_FALSE(oneway->bloked);
    EXPECT_EQ(oneway->Node(1, 0), glm::vec3(0, 0, 0));
}

TEST_F(LaneNetworkTest, TheTrafficHandPutsLanesOnTheirSide) {
    KVZWaypointsContainer* twoWay = Road({{0, 0}, {0, 50}});
    KVZWaypointsContainer* oneway = Road({{100, 0}, {100, 50}}, true);
    twoWay->width = oneway->width = 2.0f;
    Build(0);
    // Right-hand traffic: northbound (side 1) on the east of the line.
    EXPECT_NEAR(twoWay->Node(1, 0).x, 2.0f, 1e-4f);
    EXPECT_NEAR(twoWay->Node(0, 0).x, -2.0f, 1e-4f);
    EXPECT_NEAR(twoWay->Node(0, 0).z, 50.0f, 1e-4f);
    EXPECT_NEAR(oneway->Node(1, 0).z, 0.0f, 1e-4f);
    Build(1);
    EXPECT_NEAR(twoWay->Node(1, 0).x, -2.0f, 1e-4f);
    EXPECT_NEAR(twoWay->Node(0, 0).x, 2.0f, 1e-4f);
    EXPECT_NEAR(oneway->Node(1, 0).z, 50.0f, 1e-4f);  // now from its last waypoint
}

TEST_F(LaneNetworkTest, ACrossingLinksEachArrivalToTheOtherRoadsOnly) {
    // A plus-shaped crossing: four roads end 10 m from its centre.
    const float e = 10.0f, far = 120.0f;
    KVZWaypointsContainer* north = Road({{0, e}, {0, far}});
    KVZWaypointsContainer* south = Road({{0, -far}, {0, -e}});
    KVZWaypointsContainer* east = Road({{e, 0}, {far, 0}});
    KVZWaypointsContainer* west = Road({{-far, 0}, {-e, 0}});
    // Their far ends meet a ring so that nothing is a dead end.
    Road({{0, far + 5}, {far + 5, far + 5}, {far + 5, 5}});
    Road({{far + 5, -5}, {far + 5, -far - 5}, {5, -far - 5}});
    Road({{-5, -far - 5}, {-far - 5, -far - 5}, {-far - 5, -5}});
    Road({{-far - 5, 5}, {-far - 5, far + 5}, {-5, far + 5}});
    Build();
    // Arriving from the south (side 1 of `south` ends at the crossing).
    std::vector<KVZWaypointsContainer*> fromSouth = south->nextWay1;
    EXPECT_EQ(fromSouth.size(), 3u);
    for (KVZWaypointsContainer* road : {north, east, west})
        EXPECT_NE(std::find(fromSouth.begin(), fromSouth.end(), road), fromSouth.end());
    // Each way out is the lane that leaves the crossing.
    for (size_t k = 0; k < fromSouth.size(); ++k) {
        glm::vec3 start = fromSouth[k]->Node(south->nextWaySide1[k], 0);
        EXPECT_LT(glm::length(start), 15.0f);
    }
    EXPECT_FALSE(north->bloked);
}

TEST_F(LaneNetworkTest, ATwoWayRoadJoinedAtOneEndCanStillBeEnteredAtTheOther) {
    // b continues a end to end; c reaches b's far end across a crossing.
    KVZWaypointsContainer* a = Road({{0, 0}, {0, 50}});
    KVZWaypointsContainer* b = Road({{0, 50}, {0, 100}});
    KVZWaypointsContainer* c = Road({{20, 112}, {120, 112}});
    Build();
    ASSERT_EQ(a->directConnectSide[1], b);
    ASSERT_NE(b->directConnectSide[0], nullptr);
    // c's side 0 arrives at its west end; b's side 0 starts at b's north end.
    auto& ways = c->nextWay0;
    auto it = std::find(ways.begin(), ways.end(), b);
    ASSERT_NE(it, ways.end());
    EXPECT_EQ(c->nextWaySide0[size_t(it - ways.begin())], 0);
}

TEST_F(LaneNetworkTest, AKeptApartPairIsNeverLinked) {
    KVZWaypointsContainer* a = Road({{0, 0}, {0, 50}});
    KVZWaypointsContainer* b = Road({{0, 51}, {0, 100}});
    a->doNotConnectTo.emplace_back(b);
    Build();
    EXPECT_TRUE(a->nextWay1.empty());
    EXPECT_TRUE(b->nextWay0.empty());
}

}  // namespace
