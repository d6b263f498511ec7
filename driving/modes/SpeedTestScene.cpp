/*
 * Measures the player's car in two loops that share one start time and position. FixedUpdate
 * watches the throttle, sets both when it goes down, and logs by speed. Update logs by distance
 * from that position. The remaining methods serve buttons and go through the garage, the upgrades
 * and the game controller.
 */
#include "driving/modes/SpeedTestScene.h"

#include <cmath>

#include "driving/scene/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/utilities/MathExtentions.h"
#include "garage/Garage.h"
#include "vehicle/car/CarController.h"

void SpeedTestScene::Start() {
    // Looked up once; while the handle is empty both update methods return at once.
    if (Tovr::GameController* game = Tovr::GameController::Instance())
        _currentCar = engine::Handle<Tovr::CarController>(game->PlayerCar1());
}

float SpeedTestScene::Since() const {
    return float(engine::Time::time) - _startTime;
}

void SpeedTestScene::FixedUpdate() {
    Tovr::CarController* car = _currentCar.Get();
    if (!car) return;
    const bool accelerating = car->CarControl && car->CarControl->Acceleration() > 0.0f;
    // Only the change from released to pressed starts a run. Holding the throttle keeps the start,
    // and lifting and pressing again begins a new one.
    if (accelerating && !_state) {
        _startTime = float(engine::Time::time);
        engine::LogError("start timer");
        _speedLimitState = true;
        car->startTimer = true;
        _startPos = car->GetTransform().Position();
    }
    _state = accelerating;
    const float speed = car->SpeedInHour();
    // Matches from a multiple of 50 up to ERROR above it: 100.2 leaves 0.2 and is logged, 99.9
    // leaves 49.9 and is not. The int test keeps out a car that is nearly standing still, whose
    // remainder is also small.
    if (std::fmod(speed, 50.0f) <= ERROR && int(speed) != 0)
        engine::LogError("{:.4f} -- {} -- {}", speed, car->EngineRPM, Since());
    // Cleared after the first log, so the limit is reported once for each press of the throttle.
    if (_speedLimitState && speed > car->Engine.SpeedLimit()) {
        _speedLimitState = false;
        engine::LogError("{:.4f} -- {} -- {} -- limit", speed, car->EngineRPM, Since());
    }
}

void SpeedTestScene::Update() {
    Tovr::CarController* car = _currentCar.Get();
    if (!car) return;
    // Straight-line distance from the start, not the length of the path driven.
    _magnitude = glm::length(car->GetTransform().Position() - _startPos);
    switch (MathExtentions::ToInt(_magnitude)) {
        case 60:
            engine::LogWarning("60 metres {}", Since());
            break;
        case 160:
            engine::LogWarning("160 metres {}", Since());
            break;
        case 250:
            engine::LogWarning("250  metres {}", Since());
            break;
        case 402:
            engine::LogWarning("402  metres {}", Since());
            break;
        default:
            break;
    }
}

void SpeedTestScene::AddCar() {
    Garage::AddCar(newCarId);
    Garage::SelectCar(newCarId);
    Restart();
}

void SpeedTestScene::UpgradeCar() {
    Upgrade::UpgradeController::Buy(upgradeType, Garage::CurrentCarId(), newUpgradeLevel);
}

void SpeedTestScene::Restart() {
    if (Tovr::GameController* game = Tovr::GameController::Instance()) game->RestartScene();
}
