/*
 * Puts the race driver in full cars on a closed circuit and judges it by progress along the route.
 * The fixture places the circuit, a test spawns a car at its start and hands it to the driver, and
 * the run loop calls a lambda after its steps to measure and to say when to stop. The distance
 * driven along the route keeps growing from lap to lap, so laps and gains are read from it
 * directly. The cases cover steady lapping, a blocked start, a reset to an earlier place and a
 * degenerate route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "DriverFixture.h"
#include "control/ai/AIPath.h"
#include "control/ai/RaceAIControl.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"

namespace {

using Tovr::AIPath;
using Tovr::RaceAIControl;

// The proving ground's circuit, moved onto the vehicle ground's asphalt.
class RaceDriverTest : public DriverFixture {
protected:
    void SetUp() override {
        // The base set-up must come first: it registers the types and sets the content roots and
        // the current world that loading the circuit relies on.
        DriverFixture::SetUp();
        circuit = engine::Resources::Instantiate("Proving/Circuit", kOffset, glm::quat(1, 0, 0, 0));
        ASSERT_NE(circuit, nullptr);
        path = circuit->GetComponent<AIPath>();
        start = circuit->Find("Start");
    }
    // The path is set right after the component is added and before any further step, so the
    // driver has its route when it first drives.
    RaceAIControl* Drive(Tovr::CarController& car) {
        auto* driver = car.GetObject().AddComponent<RaceAIControl>();
        driver->AIPath = path;
        return driver;
    }

    // Declared in metres of world space; the circuit is only shifted by it, as the rotation passed
    // with it is the identity.
    static constexpr glm::vec3 kOffset{-290, 0, 400};
    engine::Object* circuit = nullptr;
    engine::Object* start = nullptr;
    AIPath* path = nullptr;
};

TEST_F(RaceDriverTest, LapsTheCircuitTenTimesInEveryCarWithoutAReset) {
    const auto cars = CatalogueCars();
    ASSERT_FALSE(cars.empty());
    for (int id : cars) {
        auto* car = Spawn(id, start->transform.Position() + glm::vec3(0, 0.2f, 0));
        ASSERT_NE(car, nullptr) << id;
        // Declared inside the loop and captured by the reset handler, so the car that holds the
        // handler has to be destroyed before this goes out of scope.
        int resets = 0;
        car->Events().onReset.Subscribe([&] { ++resets; });
        RaceAIControl* driver = Drive(*car);
        float lapStart = float(engine::Time::time), best = 1e9f, worst = 0, clock = 0, wide = 0;
        const float began = lapStart;
        int laps = 0;
        clock = Run(1800, [&] {
            glm::vec3 off = car->GetTransform().Position() - driver->ProgressPoint().Position;
            // Height is dropped so that only the sideways and lengthwise distance from the route
            // counts, not the car's ride height.
            off.y = 0;
            // The first second is left out, while the car drops from its spawn height and settles.
            if (engine::Time::time > began + 1) wide = std::max(wide, glm::length(off));
            // Whole laps so far: on a 500 m route, 1240 m of progress gives 2.48, hence 2. The
            // first lap is timed from the standing start.
            const int done = int(std::floor(driver->ProgressDistance() / path->Length()));
            if (done > laps) {
                const float now = float(engine::Time::time);
                best = std::min(best, now - lapStart);
                worst = std::max(worst, now - lapStart);
                lapStart = now;
                laps = done;
            }
            return laps >= 10;
        });
        std::printf(
            "car %d: 10 laps of %.0f m in %.0f s, lap %.1f..%.1f s, widest %.1f m off "
            "the line, %d resets\n",
            id, path->Length(), clock, best, worst, wide, resets);
        EXPECT_GE(laps, 10) << "car " << id;
        EXPECT_EQ(resets, 0) << "car " << id;
        EXPECT_LT(wide, 7.0f) << "car " << id;  // on the 14 m road all the way
        // Frees the start for the next car, which is spawned at the same point.
        world.DestroyImmediate(&car->GetObject());
    }
}

TEST_F(RaceDriverTest, FreesItselfWhenStartedNoseToAWall) {
    // Facing a wall across the straight, a metre from it.
    const glm::vec3 at = start->transform.Position();
    engine::Object* wall = world.CreateObject("Wall");
    // The box is 1 m thick and centred 3 m ahead, so its near face is 2.5 m from the car's origin;
    // the car's front takes up part of that.
    wall->transform.localPosition = at + glm::vec3(3.0f, 1.5f, 0);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->Size = {1, 3, 30};
    box->Rebuild();
    auto* car = Spawn(CatalogueCars().front(), at + glm::vec3(0, 0.2f, 0), 90);
    int resets = 0;
    car->Events().onReset.Subscribe([&] { ++resets; });
    RaceAIControl* driver = Drive(*car);
    bool reversed = false;
    // Negative marks a value not yet taken. The starting progress is read inside the run, once the
    // driver has had a step to find its place on the route.
    float from = -1, backedAt = -1;
    const float began = float(engine::Time::time);
    const float took = Run(40, [&] {
        if (from < 0) from = driver->ProgressDistance();
        // Has to stand before the flag is updated: it then records the first step in reverse and
        // is left alone afterwards.
        if (!reversed && driver->Reversing()) backedAt = float(engine::Time::time) - began;
        reversed = reversed || driver->Reversing();
        return driver->ProgressDistance() - from > 150;
    });
    std::printf(
        "nose to a wall: backs out after %.1f s, 150 m on along the route after %.0f s, "
        "%d resets\n",
        backedAt, took, resets);
    EXPECT_TRUE(reversed);
    // The run also ends when its 40 s are up, so the gain is checked again here.
    EXPECT_GT(driver->ProgressDistance() - from, 150);
    EXPECT_EQ(resets, 0);
}

// A bot put back on the road behind where it got stuck takes up the route
// from there; kept ahead, it would steer across the corner it failed at.
TEST_F(RaceDriverTest, PutBackOnTheRoadItFollowsTheRouteFromThere) {
    auto* car = Spawn(CatalogueCars().front(), start->transform.Position() + glm::vec3(0, 0.2f, 0));
    RaceAIControl* driver = Drive(*car);
    const float began = float(engine::Time::time);
    Run(60, [&] { return driver->ProgressDistance() > 200; });
    ASSERT_GT(driver->ProgressDistance(), 200) << "after " << engine::Time::time - began << " s";
    // With 200.5 m driven this gives 50.5 m, well behind the car and still past the start of the
    // route.
    const float back = driver->ProgressDistance() - 150;
    const AIPath::RoutePoint there = path->GetRoutePoint(back);
    car->ResetToRoad(there.Position + glm::vec3(0, 0.3f, 0), engine::LookRotation(there.Direction));
    // Raised by hand after the car has been moved, since the driver takes its new place from where
    // the car stands. No step follows, so the progress must be right as soon as the event returns.
    car->Events().OnReset();
    EXPECT_NEAR(driver->ProgressDistance(), back, 3.0f);
}

TEST_F(RaceDriverTest, StandstillAndCoincidentWaypointsGiveFiniteCommands) {
    engine::Object* route = world.CreateObject("Tight");
    route->transform.localPosition = {0, 0, -300};
    auto* tight = route->AddComponent<AIPath>();
    // The new path borrows the circuit's tuning, so only the shape of the route differs.
    tight->AIConfigAsset = path->AIConfigAsset;
    // The repeated points give stretches of zero length, where dividing by the length to get a
    // direction would yield NaN. The only real stretch is the 40 m between the two places.
    for (glm::vec3 p : {glm::vec3(0, 0.5f, 0), glm::vec3(0, 0.5f, 0), glm::vec3(0, 0.5f, 40),
                        glm::vec3(0, 0.5f, 40), glm::vec3(0, 0.5f, 40)}) {
        engine::Object* point = world.CreateObject("P", route);
        point->transform.localPosition = p;
        tight->Waypoints.emplace_back(point, 3, 3, 20);
    }
    // Comes after the last waypoint, so that the route is built from all five.
    tight->Build();
    // On the first waypoint and at rest, so both the speed and the distance to the target start
    // near zero.
    auto* car = Spawn(CatalogueCars().front(), {0, 0.2f, -300});
    auto* driver = car->GetObject().AddComponent<RaceAIControl>();
    driver->AIPath = tight;
    bool finite = true;
    Run(20, [&] {
        finite = finite && std::isfinite(driver->Acceleration()) &&
                 std::isfinite(driver->BrakeReverse()) && std::isfinite(driver->Horizontal());
        // Ends the run at the first bad command; otherwise all 20 s are driven.
        return !finite;
    });
    EXPECT_TRUE(finite);
    EXPECT_TRUE(std::isfinite(car->GetTransform().Position().x));
}

}  // namespace
