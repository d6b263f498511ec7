/*
 * Runs a whole road graph with its traffic for ten simulated minutes and checks that it keeps
 * flowing. The fixture builds flat ground, physics and the graph, and advances them one fixed step
 * at a time. After a step the test reads position, tilt and junction status of the vehicles, and
 * adds them up into distances, standstills and stops. The limits at the end then tell a jam, a
 * crash or an ignored junction from normal waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "control/Register.h"
#include "control/ai/TrafficAIControl.h"
#include "driving/Register.h"
#include "driving/roadgraph/Intersection.h"
#include "driving/roadgraph/Register.h"
#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficAI.h"
#include "driving/roadgraph/TrafficCarController.h"
#include "driving/roadgraph/TrafficLight.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"

namespace {

using namespace TrafficSimulation;

// The proving ground's road graph with its twelve vehicles, on flat ground.
class RoadGraphSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::World::SetCurrent(&world);
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR});
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
        // The types have to be registered before the graph is instantiated, as loading creates
        // components by their registered names.
        engine::RegisterEngineTypes();
        Tovr::RegisterVehicleTypes();
        Tovr::RegisterControlTypes();
        RegisterDrivingTypes();  // the car templates carry the city's brake-flare fading
        RegisterRoadGraphTypes();
        // A fixed seed makes the random choices start from the same state in every run.
        engine::Random::Seed(7);
        physics = std::make_unique<engine::PhysicsSystem>(world);
        engine::Object* ground = world.CreateObject("Ground");
        // The box is 2 m high and centred at -1, so its top lies at height 0. It covers x from
        // -460 to -60 and z from -320 to 80.
        ground->transform.localPosition = {-260, -1, -120};
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->Size = {400, 2, 400};
        box->Rebuild();
        graph = engine::Resources::Instantiate("Proving/RoadGraph");
        ASSERT_NE(graph, nullptr);
        system = graph->GetComponent<TrafficSystem>();
    }
    void TearDown() override {
        // Objects are removed while the physics system is alive, and the system before the world
        // it refers to.
        for (engine::Object* root : world.RootObjects())
            world.DestroyImmediate(root);
        physics.reset();
        engine::PlayerPrefs::Install(nullptr);
        engine::ResetStatics();
    }
    // One frame with exactly one physics step. The clock for fixed steps and the game clock move
    // by the same amount, so simulated time is the step count times the fixed step.
    void Step() {
        engine::Time::frameCount++;
        engine::Time::deltaTime = engine::Time::kFixedDeltaTime;
        world.FixedStep();
        physics->AfterPhysics();
        engine::Time::fixedTime += engine::Time::kFixedDeltaTime;
        engine::Time::time += engine::Time::kFixedDeltaTime;
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }

    engine::World world;
    std::unique_ptr<engine::PhysicsSystem> physics;
    engine::Object* graph = nullptr;
    TrafficSystem* system = nullptr;
};

// The twelve vehicles and a full car driven by the traffic driver, on the
// middle road east of the cross.
TEST_F(RoadGraphSceneTest,
       TwelveVehiclesAndACarRunTenMinutesStoppingAtLightsAndSignsWithoutDeadlock) {
    // Held by their common base, because the graph's vehicles and the full car are driven by
    // different component types.
    std::vector<engine::Component*> vehicles;
    for (auto* v : world.FindObjectsOfType<TrafficAI>())
        vehicles.push_back(v);
    ASSERT_EQ(vehicles.size(), 12u);
    engine::Object* car = engine::Resources::Instantiate(
        "Traffic/KitTrafficCar", {-220, 0.6f, -118}, engine::QuatFromEuler({0, 270, 0}));
    ASSERT_NE(car, nullptr);
    auto* kit = car->GetComponent<Tovr::TrafficAIControl>();
    ASSERT_NE(kit, nullptr);
    // Added last on purpose: the report below reads the full car's figures from the back of the
    // lists.
    vehicles.push_back(kit);
    std::vector<Intersection*> junctions;
    for (auto& j : system->intersections)
        junctions.push_back(j.Get());

    // Has to agree with the fixed step of 0.02 s, since it turns steps into seconds both in the
    // loop's length and in the limits.
    constexpr int kStepsPerSecond = 50;
    constexpr int kSeconds = 600;
    constexpr int kWindow = 60;  // seconds; every vehicle must get somewhere in each
    std::vector<float> windowStart(vehicles.size(), 0);  // travelled when the window began
    // The worst window starts huge so that the first finished window replaces it.
    std::vector<float> travelled(vehicles.size(), 0), worstWindow(vehicles.size(), 1e9f);
    // The longest run of steps in which a vehicle moved less than a crawl.
    constexpr float kStandstill = 0.5f * engine::Time::kFixedDeltaTime;  // 0.5 m/s
    // Counted in steps: the current run and the longest one seen so far, for each vehicle.
    std::vector<int> still(vehicles.size(), 0), longestStill(vehicles.size(), 0);
    std::vector<glm::vec3> last(vehicles.size());
    // The starting positions are taken first; otherwise the first step would count the distance
    // from the origin as travel.
    for (size_t i = 0; i < vehicles.size(); ++i)
        last[i] = vehicles[i]->GetTransform().Position();
    int stoppedAtLights = 0, stoppedAtSigns = 0, upsets = 0, carStops = 0;
    std::map<const engine::Component*, Status> before;

    for (int step = 0; step < kSeconds * kStepsPerSecond; ++step) {
        Step();
        for (size_t i = 0; i < vehicles.size(); ++i) {
            engine::Component* v = vehicles[i];
            const glm::vec3 p = v->GetTransform().Position();
            // Straight-line distance over one step. A crawl of 0.5 m/s makes 0.01 m, and anything
            // below that counts as standing.
            const float moved = glm::distance(p, last[i]);
            travelled[i] += moved;
            last[i] = p;
            // A single step at or above the crawl ends the run, so only unbroken waiting adds up.
            still[i] = moved < kStandstill ? still[i] + 1 : 0;
            longestStill[i] = std::max(longestStill[i], still[i]);
            // The up vector's height falls below 0.5 at a tilt of more than 60 degrees. This
            // counts steps, so one vehicle on its side adds one for every step it lies there.
            if (v->GetTransform().Up().y < 0.5f) ++upsets;
            const Status status = Intersection::StatusOf(*v);
            // Only the change into the stop state counts, so a long wait at a junction is one stop
            // and not one per step.
            if (before[v] != Status::Stop && status == Status::Stop) {
                for (Intersection* j : junctions) {
                    // Puts the stop down to the junction whose queue holds the vehicle, and by
                    // that junction's type to lights or signs. A vehicle in no queue adds to
                    // neither.
                    if (!j->IsQueued(v)) continue;
                    (j->intersectionType == IntersectionType::Controlled ? stoppedAtLights
                                                                         : stoppedAtSigns)++;
                }
            }
            // Counts the full car's stops whether or not it is queued. It must come before the
            // status is stored, or the change could no longer be seen.
            if (v == kit && before[v] != Status::Stop && status == Status::Stop) ++carStops;
            before[v] = status;
        }
        // The added one closes a window after its last step: the first ends at step 2999, after
        // 3000 steps or 60 s. Ten windows fit the run.
        if ((step + 1) % (kWindow * kStepsPerSecond) == 0) {
            for (size_t i = 0; i < vehicles.size(); ++i) {
                // A vehicle at 130 m when the window began and 155 m at its end made 25 m. The
                // minimum is kept, so one bad minute is not hidden by good ones.
                worstWindow[i] = std::min(worstWindow[i], travelled[i] - windowStart[i]);
                windowStart[i] = travelled[i];
            }
        }
    }
    float leastTravelled = 1e9f, leastWindow = 1e9f;
    int longest = 0;
    // Reduces the figures to the worst over all vehicles, so the limits below hold for every one
    // of them.
    for (size_t i = 0; i < vehicles.size(); ++i) {
        leastTravelled = std::min(leastTravelled, travelled[i]);
        leastWindow = std::min(leastWindow, worstWindow[i]);
        longest = std::max(longest, longestStill[i]);
    }
    std::printf(
        "road graph, 10 min: least travelled %.0f m, least moved in a minute %.0f m, "
        "stops at lights %d, at signs %d, longest standstill %.1f s (the full car's %.1f s); "
        "the full car travelled %.0f m and stopped %d times\n",
        leastTravelled, leastWindow, stoppedAtLights, stoppedAtSigns,
        float(longest) / kStepsPerSecond, float(longestStill.back()) / kStepsPerSecond,
        travelled.back(), carStops);
    EXPECT_EQ(upsets, 0);
    EXPECT_GT(stoppedAtLights, 10);
    EXPECT_GT(stoppedAtSigns, 10);
    EXPECT_GT(leastWindow, 10.0f);  // nobody stands still for a whole minute
    // In steps: 45 s make 2250. That leaves room for waiting at a light but not for a lasting jam.
    EXPECT_LT(longest, 45 * kStepsPerSecond);
    // Over 600 s this is an average of about 3.3 m/s, waiting included.
    EXPECT_GT(leastTravelled, 2000.0f);
    EXPECT_GE(carStops, 2);
}

}  // namespace
