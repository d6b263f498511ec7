/*
 * Checks what jumps pay and how their lengths are totalled, by raising the car's events by hand
 * instead of driving. FlightController listens from its construction until Teardown and pays on a
 * landing or reset that ends a jump, so OnJump has to come first. SessionStatistics adds up
 * landing lengths on its own and needs no take-off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "driving/stats/FlightController.h"
#include "driving/stats/SessionStatistics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "garage/wallet/BankAccount.h"
#include "tests/driving/DrivingFixture.h"
#include "vehicle/core/VehicleController.h"

namespace {

class RewardsTest : public DrivingFixture {
protected:
    void SetUp() override {
        DrivingFixture::SetUp();
        engine::Resources::SetRoots({});
        car = world.CreateObject("Car")->AddComponent<Tovr::VehicleController>();
        Run(0.1f);
        start = BankAccount::GetBalance(CurrencyType::Soft);
    }
    // Money earned since SetUp, so a balance that was there before does not matter.
    int Paid() const { return BankAccount::GetBalance(CurrencyType::Soft) - start; }

    Tovr::VehicleController* car = nullptr;
    int start = 0;
};

TEST_F(RewardsTest, JumpsPayHalfTheirLengthFromTwentyMetresOnWheelsOrRoof) {
    FlightController flight(*car);
    struct Case {
        float metres;
        bool roof;
        int paid;
    };
    // Half the length is cut to a whole number: 39 m gives 19.5 and pays 19. Below the 20 m
    // threshold nothing is paid, so 12 m gives 0 and not 6.
    const Case cases[] = {{30, false, 15}, {39, false, 19}, {39, true, 19}, {12, false, 0}};
    for (const Case& c : cases) {
        // Payments of earlier cases add up, so each case is measured from its own starting point.
        int before = Paid();
        car->Events().OnJump();
        if (c.roof)
            car->Events().OnRoofLanding(c.metres);
        else
            car->Events().OnLanding(c.metres);
        EXPECT_EQ(Paid() - before, c.paid) << c.metres << (c.roof ? " on the roof" : "");
        EXPECT_TRUE(flight.OnGround());
    }
    flight.Teardown();
    car->Events().OnLanding(100);  // no longer heard
    EXPECT_EQ(Paid(), 15 + 19 + 19);
}

// Landings heard with no jump under way pay nothing: a car that tips onto its
// roof while driving, or a jump that lands on its wheels and then rolls over.
TEST_F(RewardsTest, OnlyAJumpUnderWayIsPaid) {
    FlightController flight(*car);
    car->Events().OnRoofLanding(250);  // a roll on the ground, far from any take-off
    EXPECT_EQ(Paid(), 0);
    car->Events().OnJump();
    // This landing pays 15 and ends the jump; if the next one were heard too, the total would be
    // 30.
    car->Events().OnLanding(30);
    car->Events().OnRoofLanding(30);  // the same jump, rolled over after landing
    EXPECT_EQ(Paid(), 15);
    flight.Teardown();
}

TEST_F(RewardsTest, AResetInTheAirPaysForTheDistanceSoFar) {
    FlightController flight(*car);
    car->Events().OnJump();
    // Moved after OnJump, so the take-off point stays at the origin and the distance includes the
    // 5 m of height.
    car->GetTransform().SetPosition({0, 5, 44});
    for (int i = 0; i < 10; ++i) {
        // The steps are called directly and not through Run, so the frame counter is moved on by
        // hand.
        engine::Time::frameCount++;
        flight.FixedStep();
    }
    EXPECT_NEAR(flight.Distance(), glm::length(glm::vec3(0, 5, 44)), 1e-3f);
    car->Events().OnReset();
    // The length is about 44.28 m, half of it 22.14, so 22 is paid.
    EXPECT_EQ(Paid(), int(glm::length(glm::vec3(0, 5, 44)) * 0.5f));
    flight.Teardown();
}

TEST_F(RewardsTest, JumpTotalsAddUpInKilometres) {
    Statistics::SessionStatistics stats(*car);
    car->Events().OnLanding(300);
    car->Events().OnLanding(200);
    // 300 m and 200 m make 500 m, reported as 0.5 km.
    EXPECT_FLOAT_EQ(stats.JumpProgress(), 0.5f);
    stats.Teardown();
}

}  // namespace
