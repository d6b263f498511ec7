/*
 * Drives the traffic AI and the junction rules over a small road graph built in code. AddSegment
 * fills the list the TrafficSystem works on, and Vehicle puts a car into the same world and binds
 * it to that system. Simulated time passes only through Frames, which steps clock, physics and
 * updates together; the tests then read targets, status or obstacle data from the car. Junction
 * arrivals and departures are direct calls to VehicleEntered and VehicleLeft, so their order is
 * exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "control/Register.h"
#include "driving/roadgraph/Intersection.h"
#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficAI.h"
#include "driving/roadgraph/TrafficCarController.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"

namespace {

using namespace TrafficSimulation;

// A hand-made graph: segment 0 runs north along x = 0 to a junction at
// (0, 40), segment 1 east from it, segment 2 is a dead end further east, and
// segment 3, the priority road, comes to the junction from the west.
class RoadGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::World::SetCurrent(&world);
        Tovr::RegisterControlTypes();
        physics = std::make_unique<engine::PhysicsSystem>(world);
        root = world.CreateObject("Graph");
        system = root->AddComponent<TrafficSystem>();
        AddSegment({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
        AddSegment({{0, 0, 40}, {10, 0, 40}, {20, 0, 40}});
        AddSegment({{30, 0, 40}, {40, 0, 40}});
        AddSegment({{-30, 0, 40}, {-20, 0, 40}, {-10, 0, 40}});
        // Segments 2 and 3 get no successors, which is what makes segment 2 a dead end.
        system->segments[0]->nextSegments = {system->segments[1]};
        system->segments[1]->nextSegments = {system->segments[2]};
        engine::Object* junction = world.CreateObject("Junction", root);
        junction->transform.localPosition = {0, 0, 40};
        intersection = junction->AddComponent<Intersection>();
        intersection->intersectionType = IntersectionType::Uncontrolled;
        intersection->prioritySegments = {system->segments[3]};
    }
    // Reverse of SetUp: the objects, colliders among them, go while the physics system still
    // exists. Cars are root objects of their own, so the loop takes them along with the graph.
    void TearDown() override {
        for (engine::Object* o : world.RootObjects())
            world.DestroyImmediate(o);
        physics.reset();
        engine::ResetStatics();
    }
    void AddSegment(std::vector<glm::vec3> points) {
        engine::Object* object = world.CreateObject("Segment", root);
        auto* segment = object->AddComponent<Segment>();
        // Taken before the segment joins the list, so id equals its index there; the tests compare
        // targets against these indices.
        segment->id = int(system->segments.size());
        for (glm::vec3 p : points) {
            engine::Object* w = world.CreateObject("Waypoint", object);
            w->transform.localPosition = p;
            segment->waypoints.emplace_back(w->AddComponent<Waypoint>());
        }
        system->segments.emplace_back(segment);
    }
    // Yaw is in degrees: 0 faces +z, along segment 0, and 90 faces +x, along the other three.
    TrafficAI* Vehicle(glm::vec3 position, float yaw) {
        engine::Object* car = world.CreateObject("Car");
        car->transform.localPosition = position;
        car->transform.localRotation = engine::QuatFromEuler({0, yaw, 0});
        car->AddComponent<TrafficCarController>();
        auto* ai = car->AddComponent<TrafficAI>();
        ai->_trafficSystem = system;
        return ai;
    }
    // One fixed step per frame. The clock moves between physics and Update, so FixedStep still
    // sees the old time and Update the new one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::frameCount++;
            engine::Time::deltaTime = engine::Time::kFixedDeltaTime;
            world.FixedStep();
            physics->AfterPhysics();
            engine::Time::time += engine::Time::kFixedDeltaTime;
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }

    // Declared before physics, which is built on it: members are destroyed in reverse order, so
    // the world outlives the physics system.
    engine::World world;
    std::unique_ptr<engine::PhysicsSystem> physics;
    engine::Object* root = nullptr;
    TrafficSystem* system = nullptr;
    Intersection* intersection = nullptr;
};

TEST_F(RoadGraphTest, OnSegmentTestAndStartOnTheNearestWaypointAhead) {
    EXPECT_TRUE(system->segments[0]->IsOnSegment({0.05f, 0, 15}));
    EXPECT_FALSE(system->segments[0]->IsOnSegment({1, 0, 15}));
    // 4 + 3 + 2 + 3 waypoints over the four segments.
    EXPECT_EQ(system->GetAllWaypoints().size(), 12u);

    // The waypoint at 10 is only 2 units away and the one at 20 is 8, so picking by distance alone
    // would send the car backwards.
    TrafficAI* car = Vehicle({0, 0, 12}, 0);
    Frames(1);
    EXPECT_EQ(car->CurrentTarget().segment, 0);
    EXPECT_EQ(car->CurrentTarget().waypoint, 2);  // the one at 20, not the one behind at 10
    EXPECT_EQ(car->FutureTarget().waypoint, 3);
}

TEST_F(RoadGraphTest, SegmentEndsLeadToTheNextSegmentAndDeadEndsToSegmentZero) {
    TrafficAI* car = Vehicle({0, 0, 29}, 0);  // within reach of segment 0's last waypoint
    Frames(1);
    EXPECT_EQ(car->CurrentTarget().segment, 1);
    EXPECT_EQ(car->CurrentTarget().waypoint, 0);
    EXPECT_EQ(car->PastTargetSegment(), 0);

    // Segment 2 has nothing in nextSegments, so the future target falls back to segment 0 while
    // the current one stays on segment 2.
    TrafficAI* late = Vehicle({30.5f, 0, 40}, 90);  // on the dead end, at its first waypoint
    Frames(1);
    EXPECT_EQ(late->CurrentTarget().segment, 2);
    EXPECT_EQ(late->FutureTarget().segment, 0);
}

TEST_F(RoadGraphTest, UncontrolledJunctionLetsOneThroughAndPriorityAlways) {
    Frames(30);  // past the settling time after the load
    TrafficAI* first = Vehicle({0, 0, 5}, 0);
    TrafficAI* second = Vehicle({0, 0, 8}, 0);
    TrafficAI* priority = Vehicle({-20, 0, 40}, 90);
    Frames(1);
    intersection->VehicleEntered(*first);
    EXPECT_EQ(first->vehicleStatus, Status::SlowDown);
    intersection->VehicleEntered(*second);
    EXPECT_EQ(second->vehicleStatus, Status::Stop);
    // Its segment is in prioritySegments, so it is let in although the first car has not left yet.
    intersection->VehicleEntered(*priority);
    EXPECT_EQ(priority->vehicleStatus, Status::SlowDown);

    intersection->VehicleLeft(*first);
    EXPECT_EQ(second->vehicleStatus, Status::Stop);  // the priority car still crosses
    intersection->VehicleLeft(*priority);
    EXPECT_EQ(second->vehicleStatus, Status::Move);
}

TEST_F(RoadGraphTest, EntriesRightAfterTheLoadAndFromBehindAreIgnored) {
    Frames(1);
    TrafficAI* early = Vehicle({0, 0, 5}, 0);
    Frames(1);
    intersection->VehicleEntered(*early);
    EXPECT_EQ(intersection->CrossingCount(), 0);

    // With the settling time over, only the heading can explain why this car is ignored.
    Frames(30);
    TrafficAI* leaving = Vehicle({0, 0, 5}, 180);  // faces away from the junction
    intersection->VehicleEntered(*leaving);
    EXPECT_EQ(intersection->CrossingCount(), 0);
    EXPECT_EQ(leaving->vehicleStatus, Status::Move);
}

TEST_F(RoadGraphTest, LightsSwitchAndTheQueueGoesAfterTheOrangeTime) {
    // Set before the first frame runs. Segment 0 is in group 1, which is red at the start, so a
    // car coming from it has to queue.
    intersection->intersectionType = IntersectionType::Controlled;
    intersection->lightsNbr1 = {system->segments[0]};
    intersection->lightsNbr2 = {system->segments[1]};
    intersection->lightsDuration = 2;
    intersection->orangeLightDuration = 1;
    Frames(30);
    TrafficAI* red = Vehicle({0, 0, 5}, 0);
    Frames(1);
    intersection->VehicleEntered(*red);
    EXPECT_EQ(red->vehicleStatus, Status::Stop);
    Frames(150);  // switched 2 s after the start, the queue moves 1 s later
    EXPECT_EQ(intersection->currentRedLightsGroup, 2);
    EXPECT_EQ(red->vehicleStatus, Status::Move);
    EXPECT_EQ(intersection->QueuedCount(), 0);
}

TEST_F(RoadGraphTest, ACarAheadOnTheSameSlopeIsFollowedNotDodged) {
    // Both cars climb the same 30-degree ramp, one just behind the other.
    system->collisionLayers = {"Default"};
    // A pitch of -30 points the nose up. The lead's offset of 1.5 along the slope becomes 0.75 up
    // and about 1.3 forward, which puts it near (0, 0.75, 13.3).
    const glm::quat climb = engine::QuatFromEuler({-30, 0, 0});
    TrafficAI* follower = Vehicle({0, 0, 12}, 0);
    follower->GetTransform().localRotation = climb;
    engine::Object* lead = world.CreateObject("Lead");
    lead->transform.localPosition =
        follower->GetTransform().Position() + climb * glm::vec3(0, 0, 1.5f);
    lead->transform.localRotation = climb;
    lead->AddComponent<TrafficCarController>();
    auto* body = lead->AddComponent<engine::BoxCollider>();
    body->Size = {1, 1, 1};
    body->Rebuild();
    Frames(2);
    // Fatal, because distance, throttle and brake say nothing about following unless the lead is
    // the obstacle found. Its unit box reaches 0.5 back from its centre, so the near face is about
    // 1.0 away, under the 1.5 between centres.
    ASSERT_EQ(follower->LastObstacle(), lead);
    EXPECT_LT(follower->LastObstacleDistance(), 1.5f);
    // The same heading: a full stop, not the back-off meant for a crossing car.
    EXPECT_EQ(follower->LastThrottle(), 0.0f);
    EXPECT_EQ(follower->LastBrake(), 1.0f);
}

}  // namespace
