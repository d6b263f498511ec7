/*
 * Exercises a spawned car's gearbox, upgrades, damage, repair and resets on a ground stepped by
 * the tests. The fixture registers the types, points the resource roots at a scratch directory and
 * makes its world current before the ground is built, because spawning relies on all of these.
 * Event handlers count or sum into local variables, which the tests compare after each action.
 * Some tests set engine state by hand, such as the clock or a collision, to reach a case without
 * driving there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driving/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/physics/Collision.h"
#include "engine/scene/physics/Rigidbody.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "garage/Garage.h"
#include "tests/vehicle/VehicleTestSupport.h"
#include "vehicle/car/CarController.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/proving/ProvingGround.h"
#include "vehicle/reset/Resetter.h"
#include "vehicle/upgrade/UpgradeController.h"
#include "vehicle/wheel/Wheel.h"

using namespace Tovr;

// A car from the shipped template on the proving ground, with a scratch catalogue.
class CarTest : public VehicleDataTest {
protected:
    void SetUp() override {
        VehicleDataTest::SetUp();
        engine::RegisterEngineTypes();
        RegisterDrivingTypes();  // the car template carries the city's brake-flare fading
        // The scratch directory stands ahead of the shipped content, so the small catalogue
        // written next is the one used while the car templates still come from the content.
        engine::Resources::SetRoots({dir, SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        Write("Cars/CarStorageNew.json", Catalogue({3}));
        using Quality = OptionSettings::Quality::QualityEffectsController;
        // The damage tests need this level: at Low a crash leaves no dents.
        Quality::SetCurrentQualityLevel(Quality::QualityLevel::High);
        engine::World::SetCurrent(&world);
        ground = std::make_unique<ProvingGround>(world);
    }
    // The ground goes first because it was built on the world. The current-world pointer is then
    // cleared, as the world it names is a member that dies with the fixture.
    void TearDown() override {
        ground.reset();
        engine::World::SetCurrent(nullptr);
        VehicleDataTest::TearDown();
    }
    // Connects the fixture's controls to the new car, so writing to driver drives it. A failed
    // spawn comes back as null, which callers assert on.
    CarController* Spawn() {
        auto* car = ground->SpawnCar("Cars/Car_3", {0, 0.1f, -300});
        if (car) car->CarControl = &driver;
        return car;
    }

    // Declared before the ground, so it is destroyed after it.
    engine::World world;
    std::unique_ptr<ProvingGround> ground;
    CarControlValues driver;
};

TEST_F(CarTest, GearTableAndShiftLimits) {
    auto* car = Spawn();
    ASSERT_TRUE(car);
    car->Gearbox.GearsRatio = {0.6f, 1.0f};
    car->Gearbox.MainRatio = 4.0f;
    car->Gearbox.ReversGearRatio = 3.0f;
    // Rebuilds the ratio table from the three values just set. Reverse comes first and negated,
    // then neutral, then the forward gears, each times the main ratio: -(3 x 4) = -12, 0, 0.6 x 4
    // = 2.4 and 1 x 4 = 4. Gear n therefore sits at index n + 1.
    car->SetUpGearbox();
    EXPECT_EQ(car->AllGearsRatio(), (std::vector<float>{-12.0f, 0.0f, 2.4f, 4.0f}));
    EXPECT_EQ(car->GearRatio(0), 0.0f);
    car->SetCurrentGear(2);
    car->NextGear();  // top gear: nothing
    EXPECT_EQ(car->CurrentGear(), 2);
    car->SetCurrentGear(-1);
    car->PrevGear();  // reverse: nothing
    EXPECT_EQ(car->CurrentGear(), -1);
    car->SetCurrentGear(0);
    // Leaving neutral starts a shift that takes time. No step is run here, so the shift is still
    // going on when the next request arrives.
    car->NextGear();
    EXPECT_TRUE(car->InChangeGear());
    car->NextGear();  // during a shift: nothing
    EXPECT_EQ(car->CurrentGear(), 1);
}

TEST_F(CarTest, UpgradesOfTheCurrentCarScaleTorqueAndSideGrip) {
    Upgrade::UpgradeController::Buy(Upgrade::UpgradeType::Engine, 3, 2);        // x1.2
    Upgrade::UpgradeController::Buy(Upgrade::UpgradeType::Transmission, 3, 1);  // x1.05
    Upgrade::UpgradeController::Buy(Upgrade::UpgradeType::Suspension, 3, 1);    // x1.05
    Upgrade::UpgradeController::Buy(Upgrade::UpgradeType::Tires, 3, 7);         // clamped: x1.2
    // Spawned after the purchases, so that the new car is set up with them.
    auto* stock = ground->SpawnCar("Cars/Car_3", {10, 0.1f, -300});
    ASSERT_TRUE(stock);
    const float templateTorque = 185.0f;
    // Engine and transmission upgrades multiply: 185 x 1.2 x 1.05 = 233.1. The next check expects
    // this split over two driven wheels, 116.55 each.
    EXPECT_NEAR(stock->Engine.MaxMotorTorque, templateTorque * 1.2f * 1.05f, 0.01f);
    EXPECT_NEAR(stock->MaxMotorTorquePerWheel(), templateTorque * 1.26f / 2.0f, 0.01f);
    for (auto& wheel : stock->Wheels) {
        // Suspension and tyres multiply to 1.26 for side grip; forward grip stays at 1.
        EXPECT_NEAR(wheel->sidewaysStiffness, 1.05f * 1.2f, 1e-4f);
        EXPECT_FLOAT_EQ(wheel->forwardStiffness, 1.0f);
    }
}

TEST_F(CarTest, DamageableHealthEventsAndRestore) {
    auto* object = world.CreateObject("Part");
    auto* part = object->AddComponent<MoveableDO>();
    part->Health = 10.0f;
    // Clearing the flag lets the object be set up again, with the 10 just assigned as its full
    // health. Restore and HealthPercent work against that value.
    part->IsInited = false;
    part->InitDamageObject();
    float changed = 0.0f;
    int deaths = 0;
    // Sums the signed changes, so the total shows both how much was reported and whether a later
    // call reported anything more.
    part->OnChangeHealthAction.Subscribe([&](float d) { changed += d; });
    part->OnDeathAction.Subscribe([&] { ++deaths; });
    part->MoveObject({0, 0, 0.2f});
    part->SetDamage(30.0f);
    // Health may fall below zero, 10 - 30 = -20, and the event carries the full -30; only the
    // percentage stops at 0.
    EXPECT_FLOAT_EQ(part->Health, -20.0f);
    EXPECT_FLOAT_EQ(part->HealthPercent, 0.0f);
    EXPECT_FLOAT_EQ(changed, -30.0f);
    part->SetDamage(5.0f);  // dead: nothing more
    EXPECT_EQ(deaths, 1);
    part->Restore();
    EXPECT_FLOAT_EQ(part->Health, 10.0f);
    EXPECT_FLOAT_EQ(part->HealthPercent, 1.0f);
    EXPECT_EQ(object->transform.localPosition, glm::vec3(0.0f));
    // Still -30: neither the hit on the dead part nor the restore reported a health change.
    EXPECT_FLOAT_EQ(changed, -30.0f);
    part->MaxDamage = 5.0f;
    part->SetDamage(30.0f);
    // MaxDamage caps a single hit, so 30 counts as 5 and leaves 10 - 5 = 5.
    EXPECT_FLOAT_EQ(part->Health, 5.0f);
    // A NaN hit must be dropped: subtracting it would turn the health into NaN, and no later
    // damage could bring back a number.
    part->SetDamage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(part->Health, 5.0f);
}

// The repair lock is a time stamp: it lifts after a second of real time even
// when the car was switched off meanwhile, and also while the game is paused.
TEST_F(CarTest, RepairLockAlwaysClears) {
    auto* car = Spawn();
    ASSERT_TRUE(car);
    auto* damage = car->DamageController();
    ASSERT_TRUE(damage);
    int restores = 0;
    car->Events().onRestore.Subscribe([&] { ++restores; });
    EXPECT_TRUE(damage->TryRepair());
    EXPECT_FALSE(damage->TryRepair());
    car->GetObject().SetActive(false);
    engine::Time::timeScale = 0.0f;
    // Moves the clock by hand to just past the one-second lock. The car is inactive and game time
    // stands still, so nothing that depends on updates or scaled time could have lifted it.
    engine::Time::unscaledTime += 1.05;
    car->GetObject().SetActive(true);
    EXPECT_TRUE(damage->TryRepair());
    EXPECT_EQ(restores, 2);
    // The time scale is global and would stay at zero for the tests that follow.
    engine::Time::timeScale = 1.0f;
}

TEST_F(CarTest, ResetWithNowhereToGoRightsTheCarInPlace) {
    auto* car = Spawn();
    ASSERT_TRUE(car);
    int resets = 0;
    car->Events().onReset.Subscribe([&] { ++resets; });
    // Heading 40 degrees and rolled by 170, so almost on its roof, 3 m up.
    car->RB()->SetPose({5, 3, -290}, engine::QuatFromEuler({0, 40, 170}));
    car->GetResetter()->ResetToRoad();  // the common resetter has no points yet
    EXPECT_EQ(resets, 1);
    const glm::vec3 euler = engine::EulerFromQuat(car->RB()->Rotation());
    // The heading survives, the roll is taken out, and the car is lifted by one metre, from 3 to
    // 4.
    EXPECT_NEAR(euler.y, 40.0f, 0.01f);
    EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(car->RB()->Position().y, 4.0f, 1e-4f);

    RaceResetter race(*car, 0);
    // Without a race it falls back to righting the car on the spot and still raises the reset
    // event.
    race.ResetToRoad();  // no race running
    EXPECT_EQ(resets, 2);
    auto* start = world.CreateObject("Start");
    start->transform.localPosition = {0, 0, 50};
    auto* point = world.CreateObject("Point0");
    point->transform.localPosition = {0, 0, 80};
    race.SetRace(start, {point});
    // The first argument is the point, the second the member. This resetter was made for member 0,
    // so member 3 passing a point must not move its target from the start at z = 50.
    race.OnPointEnter(0, 3);  // another member
    race.ResetToRoad();
    EXPECT_NEAR(car->RB()->Position().z, 50.0f, 1e-4f);
    // Now its own member has passed point 0, and the next reset goes to z = 80.
    race.OnPointEnter(0, 0);
    race.ResetToRoad();
    EXPECT_NEAR(car->RB()->Position().z, 80.0f, 1e-4f);
}

// Standing still, then with every wheel torn off and the driver on every
// pedal at once: the body and the drivetrain's readings stay finite.
TEST_F(CarTest, NoWheelsAndNoSpeedKeepEveryValueFinite) {
    auto* car = Spawn();
    ASSERT_TRUE(car);
    auto finite = [](glm::vec3 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    // Bad steps are counted and checked once at the end, so a value that goes bad early gives one
    // failure instead of one per step.
    int bad = 0;
    auto check = [&] {
        auto* rb = car->RB();
        if (!finite(rb->Position()) || !finite(rb->Velocity()) || !finite(rb->AngularVelocity()) ||
            !std::isfinite(car->EngineRPM) || !std::isfinite(car->CurrentSpeed))
            ++bad;
        return false;
    };
    ground->Run(1.0f, check);  // at rest, no input
    driver.acceleration = 1.0f;
    driver.horizontal = 1.0f;
    driver.boost = true;
    ground->Run(1.0f, check);
    // The wheels go while throttle, steering and boost are still held, so the drivetrain loses its
    // load under power.
    for (auto& wheel : car->Wheels)
        wheel->Kill();
    driver.brakeReverse = 1.0f;
    driver.handBrake = true;
    ground->Run(3.0f, check);
    driver = CarControlValues{};
    ground->Run(2.0f, check);  // on its belly, at a standstill
    EXPECT_EQ(bad, 0);
    for (auto& wheel : car->Wheels)
        EXPECT_TRUE(wheel->Detached());
}

TEST_F(CarTest, CrashDentsTheBodyNearTheHitAndRepairEasesItBack) {
    auto* car = Spawn();
    ASSERT_TRUE(car);
    ground->Run(0.1f);
    auto* damage = car->DamageController();
    ASSERT_GE(damage->DeformableMeshCount(), 1);
    engine::Collision slow;
    slow.relativeVelocity = {0, 0, -0.6f};  // times the damage factor 1.5: below 1
    engine::ContactPoint front;
    // Contact points are in world space, so the spot on the nose, 0.7 m up and 1.95 m ahead of the
    // car's origin, is converted from the car's own axes.
    front.point = car->GetTransform().TransformPoint({0, 0.7f, 1.95f});
    front.normal = {0, 0, -1};
    slow.contacts.push_back(front);
    damage->ProcessCollision(slow, false);
    EXPECT_FLOAT_EQ(damage->LargestDent(), 0.0f);

    // A copy keeps the same contact point, so only the speed differs between the harmless touch
    // and the crash.
    engine::Collision crash = slow;
    crash.relativeVelocity = {0, 0, -27.8f};  // a wall at 100 km/h
    damage->ProcessCollision(crash, false);
    const float dent = damage->LargestDent();
    EXPECT_GT(dent, 0.02f);
    auto* engine = car->EngineDamageableObject.Get();
    EXPECT_LT(engine->HealthPercent, 1.0f);
    // No step has run since the last hit, so no time has passed between the two.
    damage->ProcessCollision(crash, false);  // within the gap between hits: ignored
    EXPECT_FLOAT_EQ(damage->LargestDent(), dent);

    ASSERT_TRUE(damage->TryRepair());
    EXPECT_FLOAT_EQ(engine->HealthPercent, 1.0f);
    // Health returns at once with the repair, but the body is smoothed back over time, so the dent
    // is only measured after 1.1 s.
    ground->Run(1.1f);
    EXPECT_LT(damage->LargestDent(), 1e-5f);
}
