/*
 * Brings in what a game mode adds to a loaded map: traffic in the base constructor, a stopwatch on
 * the player's car in the test mode.
 */
#include "driving/modes/GameModeController.h"

#include "driving/modes/VelocityTimer.h"
#include "driving/scene/GameController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "vehicle/car/CarController.h"

namespace GameMode {

GameModeController::GameModeController(const GameModeData& data) {
    // A mode without traffic leaves the handle empty, as does a template that cannot be
    // instantiated, which is also logged.
    if (!data.HasTraffic()) return;
    if (engine::Object* traffic = engine::Resources::Instantiate(kTrafficResource))
        traffic_ = engine::Handle<engine::Object>(traffic);
    else
        engine::LogError("[GameModeController] No traffic template at {}", kTrafficResource);
}

}  // namespace GameMode

TestModeController::TestModeController(const GameMode::GameModeData& data)
    : GameModeController(data) {
    // The handler captures this, so the destructor has to unsubscribe it. Car() has nothing to
    // give until the spawn event arrives.
    spawn_ = Tovr::GameController::onMyCarSpawn.Subscribe([this](Tovr::CarController& car) {
        _carController = engine::Handle<Tovr::CarController>(&car);
        car.GetObject().AddComponent<VelocityTimer>()->Init(car);
    });
}

TestModeController::~TestModeController() {
    Tovr::GameController::onMyCarSpawn.Unsubscribe(spawn_);
}

Tovr::CarController* TestModeController::Car() const {
    return _carController.Get();
}
