// The two bodies besides the car, on the proving ground: the bike is ridden
// (standing, straight, through a turn, backing up, crashing) and the trailer
// is hitched, towed, braked with the car and let go.

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/bike/BikeController.h"
#include "vehicle/lighting/CarLighting.h"
#include "vehicle/trailer/TrailerController.h"
#include "vehicle/wheel/Wheel.h"

using Tovr::BikeController;
using Tovr::TrailerController;

namespace {

// Drives a bike, and a car with a trailer, through scripted rides and checks what the physics
// reports. Both fixtures build the ground in SetUp and clear it in TearDown, so no test inherits
// another's bodies. A ride is a ground->Run of some seconds whose callback writes the shared
// driver controls and may return true to end it early. Inside one test the stages build on each
// other: speed, heading and hitch state carry over from one run to the next.
class Bike : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override {
        SetUpGround();
        // Sampled after the ground is built, so only errors from spawning the bike and its first
        // second count against its template.
        const int errors = engine::LoggedErrorCount();
        car = ground->SpawnCar("Vehicles/Bike", {0, 0.1f, -400});
        // The spawn returns the general car pointer. The cast gives null if the template carries
        // another controller, and the assert then stops before the pointer is used.
        bike = dynamic_cast<BikeController*>(car);
        ASSERT_TRUE(bike);
        bike->CarControl = &driver;
        bike->EnableESP(true);
        ground->Run(1.0f);
        EXPECT_EQ(engine::LoggedErrorCount(), errors) << "the bike's template does not load clean";
        EXPECT_TRUE(bike->GetCarSFX()) << "a silent bike";
    }
    void TearDown() override { TearDownGround(); }
    // Degrees from the +z axis towards +x: facing +z gives 0, facing +x gives 90. The result jumps
    // between 180 and -180 when facing -z.
    float Heading() const {
        const glm::vec3 f = car->GetTransform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    BikeController* bike = nullptr;
};

TEST_F(Bike, StandsUpRidesStraightAndLeansThroughATurn) {
    ground->Run(2.0f);
    EXPECT_GT(car->GetTransform().Up().y, 0.99f) << "topples at rest";
    EXPECT_LT(Speed(), 0.05f);

    // The lowest value over the whole ride is kept, so a wobble that has settled by the end still
    // counts. The limit of 0.97 is a tilt of about 14 degrees.
    float lowestUp = 1.0f;
    ground->Run(12.0f, [&] {
        KeepLine(0.0f);
        driver.acceleration = 1.0f;
        lowestUp = glm::min(lowestUp, car->GetTransform().Up().y);
        return false;
    });
    EXPECT_GT(Speed() * 3.6f, 100.0f);
    EXPECT_LT(std::fabs(Position().x), 1.0f);
    EXPECT_GT(lowestUp, 0.97f);

    // Down to 50 km/h, then half lock to the right for four seconds.
    ground->Run(10.0f, [&] {
        KeepLine(0.0f);
        KeepSpeed(50.0f / 3.6f);
        // Ten seconds is the upper limit; the run ends once the speed is within 0.5 m/s of 13.9,
        // so the turn starts from a known speed.
        return std::fabs(Speed() - 50.0f / 3.6f) < 0.5f;
    });
    const float heading0 = Heading();
    float deepest = 0.0f;
    ground->Run(4.0f, [&] {
        // Steering is written directly here; KeepLine is left out because it would steer against
        // the turn.
        driver.horizontal = 0.5f;
        KeepSpeed(50.0f / 3.6f);
        // Leaning right reads as negative, so the minimum is the deepest lean. It has to end up
        // between -8 and -45 degrees.
        deepest = glm::min(deepest, bike->Lean());
        return false;
    });
    // A plain subtraction would be off by 360 where the heading wraps: from 170 to -120 is a right
    // turn of 70 degrees, not -290.
    const float turned = engine::DeltaAngle(heading0, Heading());
    EXPECT_GT(turned, 60.0f) << "turns too little";
    EXPECT_LT(deepest, -8.0f) << "does not lean into the turn";
    EXPECT_GT(deepest, -45.0f) << "falls into the turn";
    EXPECT_FALSE(bike->InCrash);
    driver.horizontal = 0.0f;
    ground->Run(3.0f);
    EXPECT_NEAR(bike->Lean(), 0.0f, 3.0f) << "does not stand up again";
    EXPECT_TRUE(Upright());
}

TEST_F(Bike, BacksUpAtAWalkAndCrashesOnAHardKnock) {
    ground->Run(3.0f, [&] {
        driver.brakeReverse = 1.0f;
        return false;
    });
    EXPECT_EQ(bike->CurrentGear(), -1);
    // Turned into the bike's own axes, where z runs along the nose, so -3 means 3 m/s backwards
    // whichever way it faces.
    const glm::vec3 back = car->GetTransform().InverseTransformDirection(car->RB()->Velocity());
    EXPECT_NEAR(back.z, -3.0f, 0.3f);
    EXPECT_FALSE(bike->InCrash);
    driver.brakeReverse = 0.0f;
    ground->Run(2.0f);

    int crashes = 0;
    // Hooked up only after the backing up, so the count covers the forward ride and the knock.
    bike->OnCrashAction = [&] { ++crashes; };
    ground->Run(6.0f, [&] {
        KeepLine(0.0f);
        driver.acceleration = 1.0f;
        // Leaving just above 15 m/s matters for the knock: cutting the velocity to a fifth then
        // takes away at least 0.8 x 15 = 12 m/s.
        return Speed() > 15.0f;
    });
    // A stop of 12 m/s within one step: a knock no rider holds on through.
    car->RB()->SetVelocity(car->RB()->Velocity() * 0.2f);
    Step();
    EXPECT_TRUE(bike->InCrash);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(bike->BlockControl);
    // The bike stays crashed for another second; the callback must report the crash once, not on
    // each step it lasts.
    ground->Run(1.0f);
    EXPECT_EQ(crashes, 1);
    bike->ResetOnCurrentPos();
    EXPECT_FALSE(bike->InCrash);
    EXPECT_FALSE(bike->BlockControl);
}

class Trailer : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override { SetUpGround(); }
    void TearDown() override { TearDownGround(); }
};

// One long scenario: the parked trailer is found, hitched, towed, braked and released. The asserts
// guard what the later stages need, above all the found hitch.
TEST_F(Trailer, IsHitchedTowedBrakedWithTheCarAndLetGo) {
    ASSERT_TRUE(Spawn(3, {0, 0.1f, -400}));
    // Taken after the car has spawned, so that its own loading is not held against the trailer.
    const int errors = engine::LoggedErrorCount();
    // Its hitch half a metre behind the car's.
    auto* object = engine::Resources::Instantiate("Vehicles/Trailer", {0, 0.1f, -404.6f},
                                                  engine::QuatFromEuler({0, 0, 0}));
    ASSERT_TRUE(object);
    auto* trailer = object->GetComponent<TrailerController>();
    ASSERT_TRUE(trailer);
    ground->Run(1.5f);
    EXPECT_EQ(engine::LoggedErrorCount(), errors) << "the trailer's template does not load clean";
    for (auto& wheel : trailer->Wheels)
        EXPECT_FLOAT_EQ(wheel->BrakeTarget(), wheel->MaxBrakeTorque) << "a parked trailer brakes";
    ASSERT_EQ(car->NearestTrailer(), trailer) << "the car does not find the hitch";
    EXPECT_TRUE(car->CanConnectTrailer);

    int connects = 0;
    car->OnConnectTrailer = [&] { ++connects; };
    // The same call hitches and lets go, depending on the current state, and OnConnectTrailer
    // fires both times: the count is 1 here and 2 after the release.
    car->TryConnectDisconnectTrailer();
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(trailer->ConnectedToCar(), car);
    // The joint starts with about the gap it found, half a metre, as its slack. The slack shrinks
    // to zero while the ground runs, so the trailer is drawn in instead of snapping to the car.
    EXPECT_NEAR(trailer->LinearLimit(), 0.5f, 0.1f);
    auto* lighting = car->GetObject().GetComponent<Tovr::CarLighting>();
    auto* trailerLights = object->GetComponent<Tovr::CarLighting>();
    ASSERT_TRUE(lighting && trailerLights);
    EXPECT_EQ(lighting->AdditionalLighting.Get(), trailerLights);
    ground->Run(2.5f);
    EXPECT_FLOAT_EQ(trailer->LinearLimit(), 0.0f) << "the hitch does not pull in";

    auto hitchGap = [&] {
        return glm::distance(car->TrailerConnectorPosition->transform.Position(),
                             trailer->TrailerConnectorPosition->transform.Position());
    };
    float widest = 0.0f;
    ground->Run(15.0f, [&] {
        KeepLine(0.0f);
        KeepSpeed(60.0f / 3.6f);
        // The widest gap of the whole tow is kept, since a hitch that parts briefly and closes
        // again would pass a check made only at the end.
        widest = glm::max(widest, hitchGap());
        return false;
    });
    EXPECT_GT(Speed() * 3.6f, 55.0f);
    EXPECT_LT(widest, 0.15f) << "the hitch comes apart";
    EXPECT_NEAR(glm::length(trailer->RB()->Velocity()), Speed(), 0.5f);
    EXPECT_GT(trailer->GetTransform().Up().y, 0.95f);
    EXPECT_LT(std::fabs(trailer->RB()->Position().x), 0.5f) << "the trailer sways off the line";

    driver.acceleration = 0.0f;
    driver.brakeReverse = 0.5f;
    Step();
    Step();
    // While hitched, each trailer wheel brakes by the car's share: at a CurrentBrake of 0.5 it
    // aims at half its own MaxBrakeTorque.
    for (auto& wheel : trailer->Wheels)
        EXPECT_NEAR(wheel->BrakeTarget(), car->CurrentBrake * wheel->MaxBrakeTorque, 1e-3f);
    // Checked before the loop, which would pass without looking at a lamp if the list were empty.
    ASSERT_EQ(trailerLights->BrakeLights.size(), 2u);
    for (auto* lamp : trailerLights->BrakeLights)
        EXPECT_TRUE(lamp->LightIsOn) << "the trailer's brake lamps stay dark";
    ground->Run(10.0f, [&] { return Speed() < 0.3f; });
    EXPECT_LT(Speed(), 0.3f);
    EXPECT_LT(hitchGap(), 0.15f);

    car->TryConnectDisconnectTrailer();
    EXPECT_EQ(connects, 2);
    EXPECT_EQ(trailer->ConnectedToCar(), nullptr);
    EXPECT_FALSE(trailer->HasJoint());
    EXPECT_EQ(lighting->AdditionalLighting.Get(), nullptr);
    // After one step on its own the trailer counts as parked again: full brake on its wheels and
    // dark lamps.
    Step();
    for (auto& wheel : trailer->Wheels)
        EXPECT_FLOAT_EQ(wheel->BrakeTarget(), wheel->MaxBrakeTorque);
    for (auto* lamp : trailerLights->BrakeLights)
        EXPECT_FALSE(lamp->LightIsOn);
}

}  // namespace
