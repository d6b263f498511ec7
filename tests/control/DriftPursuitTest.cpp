/*
 * Runs the drift and pursuit drivers on simulated cars and judges them by how the cars behave. A
 * driver is a component added to a car's object; it is given a route or a target body, and Run
 * then advances the simulation while a callback samples the result. The first two tests are long
 * drives with loose limits, and the other two set up exact situations and check a single decision.
 * Objects made inside a loop are destroyed at its end because the cases share one world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "DriverFixture.h"
#include "control/ai/AIConfigs.h"
#include "control/ai/AIPath.h"
#include "control/ai/DriftAIControl.h"
#include "control/ai/PursuitAIControl.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"

namespace {

using namespace Tovr;

// Places a circuit in the world before each test and offers a helper for setting up a pursuing
// car.
class DriftPursuitTest : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        circuit = engine::Resources::Instantiate("Proving/Circuit", {-290, 0, 400},
                                                 glm::quat(1, 0, 0, 0));
        ASSERT_NE(circuit, nullptr);
        path = circuit->GetComponent<AIPath>();
    }
    // The target is handed over as a rigid body, so the pursuer can follow whatever moves. The
    // caller still has to run the simulation before the driver reacts.
    PursuitAIControl* Pursuer(CarController& car, engine::Rigidbody* target) {
        auto* driver = car.GetObject().AddComponent<PursuitAIControl>();
        driver->AIConfigAsset =
            engine::Resources::Load<GameBalance::PursuitAIConfigAsset>("AI/PursuitAIConfig");
        driver->TargetRB = target;
        return driver;
    }
    engine::Object* circuit = nullptr;
    AIPath* path = nullptr;
};

TEST_F(DriftPursuitTest, DriftDriverSlidesThroughTheBendsAndKeepsGoing) {
    engine::Object* loop = engine::Resources::Instantiate("Proving/DriftLoop");
    ASSERT_NE(loop, nullptr);
    auto* car = Spawn(CatalogueCars().front(), {112, 0.2f, 40});
    auto* driver = car->GetObject().AddComponent<DriftAIControl>();
    driver->AIPath = loop->GetComponent<AIPath>();
    int resets = 0;
    // The handler writes to a local variable by reference, so the car must not raise this event
    // after the test has returned.
    car->Events().onReset.Subscribe([&] { ++resets; });
    float drifting = 0, widest = 0, handBrake = 0;
    // The callback runs once per fixed step, so adding the step length turns a count of steps into
    // seconds. Returning false keeps the run going for the full 240 s.
    Run(240, [&] {
        if (car->IsDriftNow()) drifting += engine::Time::kFixedDeltaTime;
        if (driver->HandBrake()) handBrake += engine::Time::kFixedDeltaTime;
        // Near standstill the direction of travel is mostly noise and the angle can be huge, so
        // only speeds above 5 count towards the widest slide.
        if (car->CurrentSpeed > 5) widest = std::max(widest, std::abs(car->VelocityAngle));
        return false;
    });
    // The progress runs on past the end of the loop without wrapping, so dividing by the length
    // gives laps, fractions included.
    const float laps = driver->ProgressDistance() / driver->AIPath->Length();
    std::printf(
        "drift driver, 240 s: %.2f laps, drifting %.0f s, hand brake %.0f s, widest "
        "slide %.0f deg, %d resets\n",
        laps, drifting, handBrake, widest, resets);
    // The limits are far below a full run, 10 s of drifting out of 240, so that tuning a car does
    // not break the test. Resets and hand brake time are only printed.
    EXPECT_GT(drifting, 10.0f);
    EXPECT_GT(widest, 25.0f);
    EXPECT_GT(laps, 1.0f);
}

TEST_F(DriftPursuitTest, PursuerNoticesItsTargetAndCatchesIt) {
    // The target drives away down the straight; the pursuer starts 25 m behind it.
    auto* target = Spawn(CatalogueCars().front(), {0, 0.2f, 25});
    // The car keeps a pointer to these controls, so they must outlive every step in which the
    // target is still driven.
    CarControlValues runner;
    runner.acceleration = 0.5f;
    target->CarControl = &runner;
    auto* car = Spawn(CatalogueCars().front(), {0, 0.2f, 0});
    auto* pursuer = Pursuer(*car, target->RB());
    float closest = 1e9f, caughtAt = -1;
    Run(90, [&] {
        // The gap runs between the origins of the two cars, not between bumpers, so 8 m is closer
        // than it sounds.
        const float gap =
            glm::distance(car->GetTransform().Position(), target->GetTransform().Position());
        // The first ten seconds are left out of the closest gap, so it reflects the chase and not
        // the start. The moment of the catch is recorded once, at the first gap under 8 m.
        if (engine::Time::time > 10) closest = std::min(closest, gap);
        if (caughtAt < 0 && gap < 8) caughtAt = float(engine::Time::time);
        return false;
    });
    std::printf("pursuit: target at %.0f km/h, caught after %.0f s, closest %.1f m\n",
                target->SpeedInKmPerHour(), caughtAt, closest);
    EXPECT_TRUE(pursuer->InPursuit());
    // Without this check a target that got stuck would also count as caught.
    EXPECT_GT(target->SpeedInKmPerHour(), 60);
    EXPECT_GT(caughtAt, 0);
    EXPECT_LT(closest, 8);

    // The target goes away altogether: the pursuer stops, and nothing breaks.
    world.DestroyImmediate(&target->GetObject());
    Run(5);
    // Losing the target must leave the car held and without throttle, not repeating its last
    // commands.
    EXPECT_TRUE(pursuer->HandBrake());
    EXPECT_EQ(pursuer->Acceleration(), 0);
}

TEST_F(DriftPursuitTest, SightOnlyAheadAndThroughNothing) {
    struct Case {
        const char* what;
        glm::vec3 target;
        bool wall;
        float within;  // seconds; below 0: never
    };
    // Together the cases separate two rules: a target 25 m away is noticed at once even through a
    // wall, while one at 100 m has to be ahead and in plain view, and is noticed only after some
    // time.
    const Case cases[] = {
        {"25 m behind a wall", {0, 0.2f, 25}, true, 0.1f},
        {"100 m ahead in plain view", {0, 0.2f, 100}, false, 5.1f},
        {"100 m straight behind", {0, 0.2f, -100}, false, -1},
        {"100 m ahead behind a wall", {0, 0.2f, 100}, true, -1},
    };
    for (const Case& c : cases) {
        auto* target = Spawn(CatalogueCars().front(), c.target, 180);
        engine::Object* wall = nullptr;
        if (c.wall) {
            wall = world.CreateObject("Wall");
            // The wall stands from the ground to 3 m, 12 m ahead of the pursuer, and so between it
            // and either target placed in front.
            wall->transform.localPosition = {0, 1.5f, 12};
            auto* box = wall->AddComponent<engine::BoxCollider>();
            box->Size = {20, 3, 1};
            // The size is changed after the collider was added, so the shape has to be rebuilt to
            // match it.
            box->Rebuild();
        }
        auto* car = Spawn(CatalogueCars().front(), {0, 0.2f, 0});
        auto* pursuer = Pursuer(*car, target->RB());
        // A separate clock starts from zero for each case, since engine time runs on from one to
        // the next. A value of -1 means not noticed yet.
        float noticed = -1, clock = 0;
        // Eight seconds exceed the longest bound of 5.1, so a case marked never means not within
        // that time. The run ends early once the target is noticed.
        Run(8, [&] {
            clock += engine::Time::kFixedDeltaTime;
            if (noticed < 0 && pursuer->InPursuit()) noticed = clock;
            return noticed >= 0;
        });
        if (c.within < 0) {
            EXPECT_LT(noticed, 0) << c.what;
        } else {
            EXPECT_GE(noticed, 0) << c.what;
            EXPECT_LE(noticed, c.within) << c.what;
        }
        // A car or wall left behind would block the view or the spawn point of the next case.
        world.DestroyImmediate(&car->GetObject());
        world.DestroyImmediate(&target->GetObject());
        if (wall) world.DestroyImmediate(wall);
    }
}

// Into a bend 40 degrees off the nose at 25 m/s the drift driver pulls the
// hand brake while the car still runs straight, whichever way it leans, and
// leaves it once the car slides, whichever way: the slide is judged by size.
TEST_F(DriftPursuitTest, HandBrakeStartsASlideIntoASharpBendEitherWay) {
    struct Case {
        float slide;  // degrees between heading and velocity
        bool pulled;
    };
    // Mirrored pairs catch a driver that compares the signed angle: -40 is below any positive
    // threshold, yet must count as a wide slide.
    const Case cases[] = {{-5, true}, {5, true}, {-40, false}, {40, false}};
    const glm::vec3 from{0, 0.5f, -300};
    const float bearing = glm::radians(40.0f);
    // The bearing is measured from +z, the car's heading, towards +x, so sine gives x and cosine
    // gives z: about (0.64, 0, 0.77) for 40 degrees.
    const glm::vec3 along{std::sin(bearing), 0, std::cos(bearing)};
    for (const Case& c : cases) {
        engine::Object* route = world.CreateObject("Bend");
        auto* bend = route->AddComponent<AIPath>();
        bend->LoopedPath = false;
        bend->AIConfigAsset =
            engine::Resources::Load<GameBalance::BaseAIConfigAsset>("AI/DriftAIConfig");
        // Ten points 10 m apart make a straight 90 m route that starts at the car, so the whole
        // bend is the angle between its nose and the route.
        for (int k = 0; k < 10; ++k) {
            engine::Object* point = world.CreateObject("P", route);
            point->transform.localPosition = from + along * (10.0f * float(k));
            bend->Waypoints.emplace_back(point, 3, 3, 30);
        }
        bend->Build();
        auto* car = Spawn(CatalogueCars().front(), {0, 0.2f, -300});
        Run(1);  // on its wheels
        // The driver is added only after the car has settled, so it cannot steer or brake during
        // that second.
        auto* driver = car->GetObject().AddComponent<DriftAIControl>();
        driver->AIPath = bend;
        // Taken once before the pushes, so both use the same direction even if the car turns a
        // little in between.
        const glm::quat heading = car->GetTransform().Rotation();
        // Setting the velocity again before the second step discards what tyre forces did to it in
        // the first, while the driver gets a step with the slide already present.
        for (int step = 0; step < 2; ++step) {
            car->RB()->SetVelocity(heading * engine::QuatFromEuler({0, c.slide, 0}) *
                                   glm::vec3(0, 0, 25));
            Run(engine::Time::kFixedDeltaTime);
        }
        // Confirms the setup before the decision is judged: with 3 degrees of tolerance a slide of
        // 5 stays within 2 to 8 and one of 40 within 37 to 43, so the cases cannot blur.
        EXPECT_NEAR(car->VelocityAngle, c.slide, 3) << c.slide;
        EXPECT_EQ(driver->HandBrake(), c.pulled) << c.slide;
        if (c.pulled) {
            // While the hand brake starts the slide the foot brake must stay at zero.
            EXPECT_EQ(driver->BrakeReverse(), 0) << c.slide;
        }
        world.DestroyImmediate(&car->GetObject());
        world.DestroyImmediate(route);
    }
}

}  // namespace
