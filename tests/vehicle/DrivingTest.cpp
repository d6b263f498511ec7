// What every car must do on the proving ground: stand still, run straight at
// its top speed, stay on its wheels at full lock, climb a kerb, and land a
// 30 m jump and drive on.

#include "tests/vehicle/DrivingFixture.h"
#include "vehicle/core/VehicleEvents.h"
#include "vehicle/wheel/Wheel.h"

using Tovr::ProvingGround;

namespace {

class EveryCar : public DrivingFixture, public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { SetUpGround(); }
    void TearDown() override { TearDownGround(); }
};

TEST_P(EveryCar, StandsStillWithoutJitter) {
    ASSERT_TRUE(Spawn(GetParam(), {0, 0.1f, -400}));
    ground->Run(3.0f);
    const glm::vec3 start = Position();
    float fastest = 0.0f, lowest = start.y, highest = start.y;
    for (int i = 0; i < 500; ++i) {
        Step();
        fastest = glm::max(fastest, Speed());
        lowest = glm::min(lowest, Position().y);
        highest = glm::max(highest, Position().y);
    }
    glm::vec3 moved = Position() - start;
    moved.y = 0.0f;
    EXPECT_LT(glm::length(moved), 0.01f) << "creeps";
    EXPECT_LT(fastest, 0.02f) << "shivers";
    EXPECT_LT(highest - lowest, 0.003f) << "bobs";
}

// Up to its top speed with the wheel let go, then ten seconds more: it keeps
// its line within half a metre and its heading within a degree.
TEST_P(EveryCar, HoldsAStraightLineAtTopSpeedWithoutSteering) {
    ASSERT_TRUE(Spawn(GetParam(), {0, 0.1f, -900}));
    driver.acceleration = 1.0f;
    float best = 0.0f, sinceGain = 0.0f;
    for (float t = 0.0f; t < 120.0f && sinceGain < 4.0f; t += engine::Time::kFixedDeltaTime) {
        Step();
        ASSERT_TRUE(Upright());
        if (Speed() > best + 0.05f) {
            best = Speed();
            sinceGain = 0.0f;
        } else {
            sinceGain += engine::Time::kFixedDeltaTime;
        }
    }
    auto heading = [&] {
        const glm::vec3 forward = car->GetTransform().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    const float x0 = Position().x, heading0 = heading();
    float wander = 0.0f;
    for (int i = 0; i < 500; ++i) {
        Step();
        wander = glm::max(wander, std::fabs(Position().x - x0));
    }
    EXPECT_GT(best * 3.6f, 170.0f);
    EXPECT_LT(wander, 0.5f) << "wanders off its line at " << best * 3.6f << " km/h";
    EXPECT_LT(std::fabs(heading() - heading0), 1.0f);
}

TEST_P(EveryCar, StaysOnItsWheelsAtFullLock) {
    ASSERT_TRUE(Spawn(GetParam(), {-120, 0.1f, -600}));
    for (int i = 0; i < 600 && Speed() < 75.0f / 3.6f; ++i) {
        KeepLine(-120);
        driver.acceleration = 1.0f;
        Step();
    }
    float lowestUp = 1.0f;
    for (int i = 0; i < 400; ++i) {  // eight seconds at full lock, on the throttle
        driver.horizontal = 1.0f;
        driver.acceleration = 1.0f;
        Step();
        lowestUp = glm::min(lowestUp, car->GetTransform().Up().y);
    }
    EXPECT_GT(lowestUp, 0.8f) << "leans over beyond " << glm::degrees(std::acos(lowestUp))
                              << " degrees";
}

TEST_P(EveryCar, ClimbsAKerb) {
    ASSERT_TRUE(Spawn(GetParam(), {ProvingGround::kKerbX, 0.1f, ProvingGround::kKerbZ - 8.0f}));
    ground->Run(6.0f, [&] {
        KeepLine(ProvingGround::kKerbX);
        KeepSpeed(3.0f);
        return Position().z > ProvingGround::kKerbZ + 6.0f;
    });
    EXPECT_GT(Position().z, ProvingGround::kKerbZ + 6.0f) << "stuck at the kerb";
    EXPECT_GT(Position().y, ProvingGround::kKerbHeight - 0.05f) << "not up on the pad";
    EXPECT_TRUE(Upright());
}

TEST_P(EveryCar, LandsAThirtyMetreJumpAndDrivesOn) {
    ASSERT_TRUE(Spawn(GetParam(), {ProvingGround::kRampX, 0.1f, -500}));
    float flight = -1.0f;
    int jumps = 0;
    car->Events().onJump.Subscribe([&] { ++jumps; });
    car->Events().onLanding.Subscribe([&](float distance) { flight = glm::max(flight, distance); });
    // Up to speed and straight on the ramp, then hands off.
    ground->Run(60.0f, [&] {
        if (Position().z < ProvingGround::kRampZ - 30.0f)
            KeepLine(ProvingGround::kRampX);
        else
            driver.horizontal = 0.0f;
        KeepSpeed(104.0f / 3.6f);
        return flight >= 0.0f;
    });
    EXPECT_GE(flight, 30.0f) << "after " << jumps << " take-offs";
    ground->Run(3.0f, [&] {
        KeepSpeed(60.0f / 3.6f);
        return false;
    });
    EXPECT_TRUE(Upright());
    EXPECT_TRUE(car->VehicleIsGrounded());
    EXPECT_GT(Speed(), 10.0f) << "does not drive on";
    for (auto& wheel : car->Wheels)
        EXPECT_FALSE(wheel->IsDead());
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCar, ::testing::ValuesIn(kCarIds),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

}  // namespace
