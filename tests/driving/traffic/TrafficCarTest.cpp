#include <gtest/gtest.h>

#include <memory>

#include "driving/traffic/KVZWaypointsContainer.h"
#include "driving/traffic/LaneNetwork.h"
#include "driving/traffic/TrafficCar.h"
#include "tests/driving/DrivingFixture.h"

namespace {

class TrafficCarTest : public DrivingFixture {
protected:
    KVZWaypointsContainer* Road(std::vector<glm::vec2> points) {
        engine::Object* object = world.CreateObject("Road" + std::to_string(roads.size()));
        auto* road = object->AddComponent<KVZWaypointsContainer>();
        for (size_t i = 0; i < points.size(); ++i)
            world.CreateObject("W" + std::to_string(i), object)
                ->transform.SetPosition({points[i].x, 0, points[i].y});
        roads.push_back(road);
        return road;
    }
    std::vector<KVZWaypointsContainer*> roads;
};

// A car that leaves the traffic must not keep a junction's entry, and must not
// keep driving: when it is taken again its first drive step is its only one.
TEST_F(TrafficCarTest, LeavingTheTrafficGivesUpBookingsAndTimedCalls) {
    KVZWaypointsContainer* a = Road({{0, 0}, {0, 40}, {0, 80}});
    KVZWaypointsContainer* b = Road({{0, 90}, {0, 130}});
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    engine::Object* object = world.CreateObject("Car");
    auto* car = object->AddComponent<TrafficCar>();
    car->atualWay = engine::Handle<engine::Object>(&a->GetObject());
    car->sideAtual = 1;
    Run(0.1f);
    car->Init();
    car->Init();  // taken from the pool again
    EXPECT_TRUE(car->IsInvoking("MoveCar"));
    // It holds the entry of the next road and of its own.
    ASSERT_TRUE(b->SetNodeZero(1, &a->GetObject(), object, false));
    ASSERT_TRUE(a->SetNodeZero(0, &b->GetObject(), object, false));
    car->Kill();
    EXPECT_FALSE(car->IsInvoking("MoveCar"));
    EXPECT_FALSE(car->IsInvoking("SelfDestructWhenAwayFromThePlayer"));
    EXPECT_EQ(b->GetNodeZeroCar(1), nullptr);
    EXPECT_EQ(a->GetNodeZeroCar(0), nullptr);
    // Another car may now book what it held.
    engine::Object* other = world.CreateObject("Other");
    EXPECT_TRUE(b->SetNodeZero(1, &a->GetObject(), other, false));
}

TEST_F(TrafficCarTest, EntriesAreSharedByALaneAndRefusedToACrossingRoad) {
    KVZWaypointsContainer* from = Road({{0, -80}, {0, -10}});
    KVZWaypointsContainer* across = Road({{-80, 0}, {-10, 0}});
    KVZWaypointsContainer* into = Road({{10, 0}, {80, 0}});
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    auto make = [&](const char* name, KVZWaypointsContainer* origin) {
        auto* car = world.CreateObject(name)->AddComponent<TrafficCar>();
        car->myOldWay = engine::Handle<engine::Object>(&origin->GetObject());
        car->myOldSideAtual = 1;
        car->sideAtual = 1;
        return car;
    };
    TrafficCar* first = make("First", from);
    TrafficCar* follower = make("Follower", from);
    TrafficCar* crossing = make("Crossing", across);
    EXPECT_TRUE(into->BookNodeZero(*first));
    EXPECT_TRUE(into->BookNodeZero(*follower));   // same lane: shares the entry
    EXPECT_FALSE(into->BookNodeZero(*crossing));  // another road: waits
    into->UnSetNodeZero(1, &first->GetObject(), false);
    EXPECT_TRUE(into->BookNodeZero(*crossing));
}

// A car whose only way on is a dead end stops there for good and closes the
// road it is on, and only that one: the road it came from stays open.
TEST_F(TrafficCarTest, ADeadEndClosesTheRoadLeadingIntoItOnly) {
    KVZWaypointsContainer* old = Road({{0, -80}, {0, -45}});
    KVZWaypointsContainer* cur = Road({{0, -40}, {0, 0}});
    KVZWaypointsContainer* dead = Road({{0, 5}, {0, 40}});
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    old->bloked = cur->bloked = false;
    dead->bloked = true;
    cur->nextWay1 = {dead};
    cur->nextWaySide1 = {1};
    auto* car = world.CreateObject("Car")->AddComponent<TrafficCar>();
    car->myOldWay = engine::Handle<engine::Object>(&old->GetObject());
    car->myOldWayScript = old;
    car->atualWay = engine::Handle<engine::Object>(&cur->GetObject());
    car->atualWayScript = cur;
    car->sideAtual = 1;
    car->DefineNewPath();
    car->currentNode = car->countWays - 1;
    car->distanceToNode = 0;
    car->VerificaPoints();
    EXPECT_EQ(car->status, TrafficCar::StatusCar::bloked);
    EXPECT_TRUE(cur->bloked);
    EXPECT_FALSE(old->bloked);
    EXPECT_EQ(car->atualWayScript, cur);  // it stays where it stopped
}

// Two cars turning left across each other from crossing roads, each holding
// a part of the crossing the other needs, must not wait for each other for
// good: one of them books the whole crossing and goes, the other yields.
TEST_F(TrafficCarTest, TwoCarsTurningAcrossEachOtherDoNotLockTheCrossing) {
    KVZWaypointsContainer* south = Road({{0, -80}, {0, -40}, {0, -12}});
    KVZWaypointsContainer* north = Road({{0, 12}, {0, 40}, {0, 80}});
    KVZWaypointsContainer* west = Road({{-80, 0}, {-40, 0}, {-12, 0}});
    KVZWaypointsContainer* east = Road({{12, 0}, {40, 0}, {80, 0}});
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    // Side 1 drives towards the crossing on the south and west roads, away
    // from it on the north and east ones; side 0 the other way.
    auto turner = [&](const char* name, KVZWaypointsContainer* from, KVZWaypointsContainer* into,
                      int side) {
        auto* car = world.CreateObject(name)->AddComponent<TrafficCar>();
        car->myOldWay = engine::Handle<engine::Object>(&from->GetObject());
        car->myOldWayScript = from;
        car->myOldSideAtual = 1;
        car->atualWay = engine::Handle<engine::Object>(&into->GetObject());
        car->atualWayScript = into;
        car->sideAtual = side;
        car->currentNode = 0;
        car->nodeSteerCarefully = true;
        car->_avanceNode = from->AvanceNode(1, from->GetTotalNodes(), 7.0f);
        return car;
    };
    TrafficCar* up = turner("FromSouth", south, west, 0);    // north, then left to the west
    TrafficCar* right = turner("FromWest", west, north, 1);  // east, then left to the north
    ASSERT_TRUE(up->Get_avanceNode() && right->Get_avanceNode());
    // The lock as it comes about: each holds its own entry, and the one from
    // the west also the south road's way out, which the other books as the
    // entry opposite its own lane.
    ASSERT_TRUE(west->SetNodeZero(0, &south->GetObject(), &up->GetObject(), false));
    ASSERT_TRUE(north->SetNodeZero(1, &west->GetObject(), &right->GetObject(), false));
    ASSERT_TRUE(south->SetNodeZero(0, &west->GetObject(), &right->GetObject(), false));
    for (int round = 0; round < 3; ++round) {
        up->EntryBooking();
        right->EntryBooking();
    }
    EXPECT_EQ(int(up->brake2 == 0) + int(right->brake2 == 0), 1);
    TrafficCar* goes = up->brake2 == 0 ? up : right;
    TrafficCar* waits = goes == up ? right : up;
    EXPECT_GT(waits->brake2, 0);
    // What the one that goes needs is its own, and the other holds nothing of it.
    EXPECT_EQ(goes->atualWayScript->GetNodeZeroCar(goes->sideAtual), &goes->GetObject());
    EXPECT_EQ(goes->myOldWayScript->GetNodeZeroCar(0), &goes->GetObject());
    for (KVZWaypointsContainer* road : roads)
        for (int side = 0; side < 2; ++side)
            EXPECT_NE(road->GetNodeZeroCar(side), &waits->GetObject()) << side;
    (void)east;
}

// A car turning left across a stream from the opposite road must not wait
// for good: once it has waited past its patience it claims the crossing. A
// car already let in drives on; one that comes to the crossing afterwards
// waits, and the turner goes as soon as the crossing is clear.
TEST_F(TrafficCarTest, ACarWaitingLongToTurnAcrossClaimsTheCrossing) {
    KVZWaypointsContainer* south = Road({{0, -80}, {0, -40}, {0, -12}});
    KVZWaypointsContainer* north = Road({{0, 12}, {0, 40}, {0, 80}});
    KVZWaypointsContainer* west = Road({{-80, 0}, {-40, 0}, {-12, 0}});
    auto data = std::make_shared<WpData>();
    DeffineDirection(world, roads, data, 0);
    auto car = [&](const char* name, KVZWaypointsContainer* from, int fromSide,
                   KVZWaypointsContainer* into, int side) {
        auto* c = world.CreateObject(name)->AddComponent<TrafficCar>();
        c->myOldWay = engine::Handle<engine::Object>(&from->GetObject());
        c->myOldWayScript = from;
        c->myOldSideAtual = fromSide;
        c->atualWay = engine::Handle<engine::Object>(&into->GetObject());
        c->atualWayScript = into;
        c->sideAtual = side;
        c->currentNode = 0;
        c->speed = 25.0f;
        return c;
    };
    // North, then left to the west, across the cars coming south.
    TrafficCar* turner = car("Turner", south, 1, west, 0);
    turner->speed = 0;
    turner->nodeSteerCarefully = true;
    turner->_avanceNode = south->AvanceNode(1, south->GetTotalNodes(), 7.0f);
    TrafficCar* first = car("First", north, 0, south, 0);
    TrafficCar* follower = car("Follower", north, 0, south, 0);
    TrafficCar* later = car("Later", north, 0, south, 0);
    first->EntryBooking();
    follower->EntryBooking();
    ASSERT_EQ(first->brake2 + follower->brake2, 0);
    turner->EntryBooking();
    EXPECT_GT(turner->brake2, 0);
    EXPECT_FALSE(turner->Insistent());

    Run(TrafficCar::kPatience + 0.5f);
    turner->EntryBooking();  // still refused, but it now claims what it needs
    EXPECT_GT(turner->brake2, 0);
    ASSERT_TRUE(turner->Insistent());
    south->UnSetNodeZero(0, &first->GetObject(), false);  // the first has passed
    later->EntryBooking();
    EXPECT_GT(later->brake2, 0);
    follower->EntryBooking();
    EXPECT_EQ(follower->brake2, 0);  // let in before the claim: it drives on
    turner->EntryBooking();
    EXPECT_GT(turner->brake2, 0);
    south->UnSetNodeZero(0, &follower->GetObject(), false);
    later->EntryBooking();
    EXPECT_GT(later->brake2, 0);
    turner->EntryBooking();
    EXPECT_EQ(turner->brake2, 0);
    EXPECT_EQ(south->GetNodeZeroCar(0), &turner->GetObject());
    EXPECT_EQ(west->GetNodeZeroCar(0), &turner->GetObject());
    // Past its entry its claim is gone and the stream books again.
    turner->DefineNewPath();
    turner->distanceToNode = 0;
    turner->VerificaPoints();
    ASSERT_EQ(turner->currentNode, 1);
    later->EntryBooking();
    EXPECT_EQ(later->brake2, 0);
}

}  // namespace
