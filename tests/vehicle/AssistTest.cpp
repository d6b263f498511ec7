// What the driver's aids do, each measured against the same car without it on
// the proving ground: a drift held with ESP off and caught again, ABS, traction
// control, the hand brake, boost and the race-start launch.

#include <cstdio>

#include "engine/core/Math.h"
#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/wheel/Wheel.h"

namespace {

constexpr int kRearDriveCar = 2;
constexpr float kKmh = 1.0f / 3.6f;

class Assists : public DrivingFixture, public ::testing::Test {
protected:
    void SetUp() override { SetUpGround(); }
    void TearDown() override { TearDownGround(); }

    void Fresh(int id = kRearDriveCar, float x = 0.0f) {
        if (car) world.DestroyImmediate(&car->GetObject());
        lineX = x;
        ASSERT_TRUE(Spawn(id, {x, 0.1f, -600}));
    }
    float Heading() const {
        const glm::vec3 f = car->GetTransform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    void UpTo(float metresPerSecond) {
        ground->Run(30.0f, [&] {
            KeepLine(lineX);
            driver.acceleration = 1.0f;
            return Speed() >= metresPerSecond;
        });
        driver.acceleration = 0.0f;
    }
    /// Seconds from a standing start to the speed, at full throttle.
    float TimeTo(float metresPerSecond) {
        float t = 0.0f;
        for (; t < 30.0f && Speed() < metresPerSecond; t += engine::Time::kFixedDeltaTime) {
            KeepLine(lineX);
            driver.acceleration = 1.0f;
            Step();
        }
        driver.acceleration = 0.0f;
        return t;
    }
    float lineX = 0.0f;
    float MeanDriveSlip() const {
        float slip = 0.0f;
        for (auto* wheel : car->DriveWheels())
            slip += wheel->ForwardSlipNormalized;
        return slip / float(car->DriveWheels().size());
    }
};

// With ESP off a rear-drive car is thrown into a slide with the hand brake
// and held there on the throttle and counter-steer, then let go.
TEST_F(Assists, RearDriveCarHoldsADriftForThreeSecondsAndRecovers) {
    Fresh();
    car->EnableESP(false);
    ground->Run(1.0f);
    UpTo(70.0f * kKmh);
    ground->Run(0.4f, [&] {
        driver.horizontal = 1.0f;
        driver.handBrake = true;
        driver.acceleration = 0.0f;
        return false;
    });
    driver.handBrake = false;
    constexpr float kTarget = -32.0f;  // moving left of the heading: a drift to the right
    float held = 0.0f, longest = 0.0f, worst = 0.0f;
    for (float t = 0.0f; t < 6.0f; t += engine::Time::kFixedDeltaTime) {
        const float slide = car->VelocityAngle;
        // Some lock into the turn, less when the tail swings wide; throttle likewise.
        driver.horizontal = glm::clamp(0.3f + 0.05f * (slide - kTarget), -1.0f, 1.0f);
        driver.acceleration = glm::clamp(0.6f + 0.03f * (slide - kTarget), 0.0f, 1.0f);
        Step();
        held = car->IsDriftNow() ? held + engine::Time::kFixedDeltaTime : 0.0f;
        longest = glm::max(longest, held);
        worst = glm::max(worst, std::fabs(car->VelocityAngle));
        ASSERT_TRUE(Upright());
    }
    std::printf("drift held %.2f s, widest slide %.0f degrees, at %.0f km/h\n", longest, worst,
                Speed() * 3.6f);
    EXPECT_GE(longest, 3.0f);
    EXPECT_LT(worst, 90.0f) << "spins";

    // Hands off and a little throttle: the car straightens up and drives on.
    float recovered = -1.0f;
    for (float t = 0.0f; t < 4.0f; t += engine::Time::kFixedDeltaTime) {
        driver.horizontal = 0.0f;
        driver.acceleration = 0.2f;
        Step();
        if (recovered < 0.0f && std::fabs(car->VelocityAngle) < 5.0f &&
            std::fabs(car->RB()->AngularVelocity().y) < 0.2f)
            recovered = t;
    }
    std::printf("recovered in %.2f s\n", recovered);
    EXPECT_GE(recovered, 0.0f) << "never straightens";
    EXPECT_LT(std::fabs(car->VelocityAngle), 5.0f);
    EXPECT_GT(Speed(), 20.0f * kKmh);
}

// A hard stop from 100 km/h while steering: without ABS the wheels lock and
// the car ploughs on; with it the wheels keep turning and the car turns.
TEST_F(Assists, AntiLockBrakesKeepTheWheelsTurningAndTheCarSteering) {
    float slip[2], turned[2], distance[2];
    for (int abs = 0; abs < 2; ++abs) {
        Fresh();
        car->EnableABS(abs == 1);
        UpTo(100.0f * kKmh);
        const float heading0 = Heading();
        const glm::vec3 start = Position();
        float slipSum = 0.0f;
        int steps = 0;
        ground->Run(12.0f, [&] {
            driver.brakeReverse = 1.0f;
            driver.horizontal = 0.4f;
            if (Speed() > 30.0f * kKmh) {
                float s = 0.0f;
                for (auto& wheel : car->Wheels)
                    s += wheel->ForwardSlipNormalized / 4.0f;
                slipSum += s;
                ++steps;
            }
            return Speed() < 0.2f;
        });
        slip[abs] = slipSum / float(glm::max(steps, 1));
        turned[abs] = std::fabs(engine::DeltaAngle(heading0, Heading()));
        distance[abs] = glm::distance(start, Position());
        driver.brakeReverse = 0.0f;
        driver.horizontal = 0.0f;
    }
    std::printf(
        "ABS off: slip %.2f, turned %.0f degrees, %.1f m; on: slip %.2f, turned %.0f, %.1f m\n",
        slip[0], turned[0], distance[0], slip[1], turned[1], distance[1]);
    EXPECT_LT(slip[1], 1.6f);
    EXPECT_GT(slip[0], slip[1] * 1.5f);
    EXPECT_GT(turned[1], turned[0] + 10.0f);
}

// Full throttle from a standstill on the grass: traction control holds the
// driven wheels' slip down and lets the car pull away at least as well.
TEST_F(Assists, TractionControlHoldsWheelspinDown) {
    float slip[2], time[2], lowestFactor = 1.0f;
    for (int tcs = 0; tcs < 2; ++tcs) {
        Fresh(4, -230.0f);  // the muscle car, most torque on two wheels, on the grass
        car->Steer.TCS = float(tcs);
        float slipSum = 0.0f;
        int steps = 0;
        time[tcs] = 0.0f;
        ground->Run(20.0f, [&] {
            KeepLine(lineX);
            driver.acceleration = 1.0f;
            time[tcs] += engine::Time::kFixedDeltaTime;
            if (time[tcs] < 2.0f) {
                slipSum += MeanDriveSlip();
                ++steps;
                if (tcs) lowestFactor = glm::min(lowestFactor, car->TCSMultiplayer);
            }
            return Speed() >= 100.0f * kKmh;
        });
        slip[tcs] = slipSum / float(steps);
    }
    std::printf(
        "TCS off: slip %.2f, 0-100 %.2f s; on: slip %.2f, 0-100 %.2f s, factor down to %.2f\n",
        slip[0], time[0], slip[1], time[1], lowestFactor);
    EXPECT_LT(lowestFactor, 1.0f);
    EXPECT_LT(slip[1], slip[0] * 0.8f);
    EXPECT_LT(time[1], time[0] + 0.2f);
}

// The same turn at 60 km/h with and without the hand brake: pulled, it swings the tail round.
TEST_F(Assists, HandBrakeSwingsTheTail) {
    float yaw[2], slide[2];
    for (int pull = 0; pull < 2; ++pull) {
        Fresh();
        UpTo(60.0f * kKmh);
        const float heading0 = Heading();
        slide[pull] = 0.0f;
        ground->Run(1.2f, [&] {
            driver.horizontal = 0.6f;
            driver.handBrake = pull == 1;
            slide[pull] = glm::max(slide[pull], std::fabs(car->VelocityAngle));
            return false;
        });
        yaw[pull] = std::fabs(engine::DeltaAngle(heading0, Heading()));
        driver.handBrake = false;
        driver.horizontal = 0.0f;
    }
    std::printf("hand brake off: turned %.0f, slide %.0f degrees; on: turned %.0f, slide %.0f\n",
                yaw[0], slide[0], yaw[1], slide[1]);
    EXPECT_GT(yaw[1], yaw[0] * 1.3f);
    EXPECT_GT(slide[1], slide[0] + 10.0f);
}

// Boost doubles the engine's pull: 80 to 160 km/h comes much sooner.
TEST_F(Assists, BoostShortensTheRunFrom80To160) {
    float time[2];
    for (int boost = 0; boost < 2; ++boost) {
        Fresh();
        UpTo(80.0f * kKmh);
        time[boost] = 0.0f;
        ground->Run(40.0f, [&] {
            KeepLine(lineX);
            driver.acceleration = 1.0f;
            driver.boost = boost == 1;
            time[boost] += engine::Time::kFixedDeltaTime;
            return Speed() >= 160.0f * kKmh;
        });
        driver.boost = false;
        EXPECT_EQ(car->InBoost, boost == 1);
    }
    std::printf("80-160 km/h: %.2f s, with boost %.2f s\n", time[0], time[1]);
    EXPECT_LT(time[1], time[0] * 0.8f);
}

// A race start: held on the line with the engine in the launch window, the
// car leaves with its engine up and gets away sooner than from idle. (Held
// up, the engine also shifts up early, so the gain is in the getaway.)
TEST_F(Assists, LaunchFromTheWindowBeatsAStandingStart) {
    constexpr float kLaunchTo = 20.0f * kKmh;
    Fresh(3);
    const float plain = TimeTo(kLaunchTo);
    Fresh(3);
    car->IsMyCar = true;  // a bot's held car would also lose its pedals
    car->ChangeLaunchState(true);
    car->SetBlockedControl(true);
    float revs = 0.0f;
    ground->Run(5.0f, [&] {
        // Blip the throttle to hold the engine inside the window.
        driver.acceleration =
            car->EngineRPM < (car->Launch().RangeMinRPM() + car->Launch().RangeMaxRPM()) * 0.5f
                ? 1.0f
                : 0.0f;
        revs = car->EngineRPM;
        return false;
    });
    EXPECT_GT(revs, car->Launch().RangeMinRPM());
    EXPECT_LT(revs, car->Launch().RangeMaxRPM());
    EXPECT_LT(glm::distance(Position(), glm::vec3(0, Position().y, -600)), 0.05f);
    car->SetBlockedControl(false);
    car->ChangeLaunchState(false);
    EXPECT_TRUE(car->AfterLaunch());
    const float launched = TimeTo(kLaunchTo);
    Step();
    EXPECT_FALSE(car->AfterLaunch()) << "ends when the throttle is lifted";
    std::printf("0-20 km/h: %.2f s from idle, %.2f s launched at %.0f rpm\n", plain, launched,
                revs);
    EXPECT_LT(launched, plain - 0.2f);
}

}  // namespace
