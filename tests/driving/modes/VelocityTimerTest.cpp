#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "driving/modes/VelocityTimer.h"
#include "engine/core/Log.h"
#include "tests/control/DriverFixture.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/control/ICarControl.h"

namespace {

// The test mode's stopwatch on a car of the shipped catalogue, floored from
// a standstill on the proving ground.
class VelocityTimerTest : public DriverFixture {
protected:
    Tovr::CarControlValues pedals;
};

TEST_F(VelocityTimerTest, LogsTheTimeAtEachFiftyButNotAtRest) {
    const auto& cars = CarDataNew::CarStorageNew::Instance().CarList();
    ASSERT_FALSE(cars.empty());
    Tovr::CarController* car = Spawn(cars.front().Id, {0.0f, 0.1f, -300.0f});
    ASSERT_NE(car, nullptr);
    car->CarControl = &pedals;
    car->GetObject().AddComponent<VelocityTimer>()->Init(*car);

    engine::LogCapture log;
    ground->Run(2.0f);  // settling at rest
    EXPECT_EQ(log.Text().find("start timer"), std::string::npos);
    EXPECT_EQ(log.Text().find(" -- "), std::string::npos) << "nothing is timed at 0";

    pedals.acceleration = 1.0f;
    ground->Run(30.0f, [car] { return car->SpeedInHour() > 105.0f; });
    ASSERT_GT(car->SpeedInHour(), 100.0f) << "the car reaches 100 within 30 s";
    EXPECT_NE(log.Text().find("start timer"), std::string::npos);

    // Each timed line is a speed just past a multiple of 50, and the time
    // grows with it; a step of speed may jump over the narrow window.
    std::istringstream lines(log.Text());
    int timed = 0;
    float lastTime = 0.0f;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" -- ");
        if (at == std::string::npos) continue;
        const size_t from = line.find_last_of(' ', at - 1) + 1;
        const float speed = std::strtof(line.c_str() + from, nullptr);
        const float seconds = std::strtof(line.c_str() + at + 4, nullptr);
        EXPECT_LE(std::fmod(speed, 50.0f), VelocityTimer::ERROR) << line;
        EXPECT_GE(speed, 50.0f) << line;
        EXPECT_GE(seconds, lastTime) << line;
        lastTime = seconds;
        ++timed;
    }
    EXPECT_GT(timed, 0) << log.Text();
}

}  // namespace
