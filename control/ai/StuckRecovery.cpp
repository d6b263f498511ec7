/*
 * Counts how long a bot pushes the pedal without moving, then picks between reversing and a reset.
 * The same ReverseTimer measures the stuck time and the reversal, so it returns to zero at each
 * change from one to the other.
 */
#include "control/ai/StuckRecovery.h"

#include "engine/core/Time.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace Tovr {
namespace {
constexpr float kStuckSpeed = 1.0f;  // metres per second
constexpr float kStuckPedal = 0.1f;
}  // namespace

void StuckRecovery::AfterForwardStep(BaseAIControl& driver, float reverseBrake) {
    CarController* car = driver.Car();
    const bool stuck = car && car->CurrentSpeed < kStuckSpeed && driver.Vertical() > kStuckPedal;
    if (!stuck) {
        ReverseTimer = 0.0f;
        return;
    }
    if (ReverseTimer < driver.ReverseWaitTime()) {
        ReverseTimer += engine::Time::kFixedDeltaTime;
        return;
    }
    // LastReverceTime is stamped when a reversal ends, and its far-past start value makes the
    // first recovery a reversal. With a limit of 10 s, a bot whose stuck wait runs out 6 s after
    // the last reversal is reset instead.
    if (engine::Time::time - LastReverceTime > driver.BetweenReverseTimeForReset()) {
        ReverseTimer = 0.0f;
        Reverse = true;
        driver.SetHorizontal(-driver.Horizontal());
        driver.SetAcceleration(0.0f);
        driver.SetBrakeReverse(reverseBrake);
    } else {
        if (Resetter* resetter = car->GetResetter()) resetter->ResetOnCurrentPos();
        driver.SetHorizontal(0.0f);
        driver.SetAcceleration(0.0f);
        driver.SetBrakeReverse(0.0f);
        ReverseTimer = 0.0f;
    }
}

void StuckRecovery::ReverseStep(const BaseAIControl& driver) {
    if (ReverseTimer < driver.ReverseTime()) {
        ReverseTimer += engine::Time::kFixedDeltaTime;
        return;
    }
    LastReverceTime = float(engine::Time::time);
    Reverse = false;
    ReverseTimer = 0.0f;
}

}  // namespace Tovr
