#pragma once
// The controller of the drive's game mode, made when the map's scene has
// loaded. The base brings in the city traffic when the mode asks for it; the
// free and traffic modes add nothing, the test mode times the player's car.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/gamedata/GameModeData.h"

namespace engine {
class Object;
}
namespace Tovr {
class CarController;
}

namespace GameMode {

class GameModeController {
public:
    static constexpr const char* kTrafficResource = "Traffic/TrafficSystem";
    explicit GameModeController(const GameModeData& data);
    virtual ~GameModeController() = default;
    engine::Object* Traffic() const { return traffic_.Get(); }

private:
    engine::Handle<engine::Object> traffic_;
};

class FreeModeController : public GameModeController {
public:
    using GameModeController::GameModeController;
};

class TrafficModeController : public GameModeController {
public:
    using GameModeController::GameModeController;
};

}  // namespace GameMode

/// The test mode: keeps the player's car when it is spawned.
class TestModeController : public GameMode::GameModeController {
public:
    explicit TestModeController(const GameMode::GameModeData& data);
    ~TestModeController() override;
    Tovr::CarController* Car() const;

private:
    engine::Handle<Tovr::CarController> _carController;
    engine::Connection spawn_;
};
