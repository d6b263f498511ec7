/*
 * Logs the speed and the time since the throttle went down, doing nothing until Init has given it
 * a car.
 */
#include "driving/modes/VelocityTimer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "vehicle/car/CarController.h"

void VelocityTimer::Init(Tovr::CarController& car) {
    _carController = engine::Handle<Tovr::CarController>(&car);
}

void VelocityTimer::FixedUpdate() {
    Tovr::CarController* car = _carController.Get();
    if (!car) return;
    const float speed = car->SpeedInHour();
    const bool accelerating = car->CurrentAcceleration > 0.0f;
    if (accelerating && !_state) {
        _startTime = engine::Time::time;
        engine::LogError("start timer");
    }
    _state = accelerating;
    // The remainder is small only just above a multiple: 50.1 is logged, 49.9 is not.
    if (std::fmod(speed, 50.0f) <= ERROR && int(speed) != 0)
        engine::LogError("{:.4f} -- {}", speed, engine::Time::time - _startTime);
}
