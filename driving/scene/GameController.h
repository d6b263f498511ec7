#pragma once
// The driving scene's controller: before the first frame it makes the
// player's car from the garage's current car, puts it on the spawn point as
// the player's, and announces it on onMyCarSpawn, which the traffic and the
// race pieces hear. It owns pausing (time scale 0) and the way out of a drive.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/patterns/Singleton.h"

namespace CarDataNew {
struct CarData;
}

namespace Tovr {

class CarController;
class InitializePlayer;
class PlayerController;
class VehicleController;

class GameController : public Singleton<GameController> {
public:
    engine::Handle<engine::Object> _timeScaleText;  // developer label; hidden at start
    std::vector<engine::Handle<CarController>> _allCars;
    engine::Handle<engine::Object> _checkPointManager;
    engine::Handle<engine::Object> _checkPointGUIController;
    engine::Handle<engine::Object> _spawnPoint;

    /// The player's car; raised once, at the end of its creation.
    static engine::Event<CarController&> onMyCarSpawn;
    /// True when paused, false when resumed.
    static engine::Event<bool> onPause;
    static engine::Event<> onGameExit;

    void Fields(engine::FieldList& field) override;

    CarController* PlayerCar1() const { return PlayerCar1_.Get(); }
    /// The rig that drives the player's car: input, chase camera and HUD.
    PlayerController* Player1() const { return Player1_.Get(); }
    CarController* PlayerCar2() const { return nullptr; }
    engine::Object* CheckPointManager() const { return _checkPointManager.Get(); }
    engine::Object* CheckPointGUIController() const { return _checkPointGUIController.Get(); }
    bool SplitScreen() const { return false; }
    const std::string& MyCarPrefab() const { return _myCarPrefab; }

    static void PauseGame(bool state);
    static void ExitGame();
    /// The rig that drives `car`: the old one when it already does, else a new
    /// one from the rig template, bound to `car`.
    PlayerController* UpdateSelectedCar(PlayerController* player, CarController* car);
    void UpdateSelectedCars();
    void SetNextCar();
    void RestartScene();
    void ChangeTimeScale(float delta);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void ConnectDeveloperButtons(bool connect);

    engine::Handle<CarController> PlayerCar1_;
    engine::Handle<PlayerController> Player1_;
    engine::Connection nextCarClick_{}, restartClick_{};
    std::vector<engine::Handle<VehicleController>> _allVehicles;
    std::string _myCarPrefab;
    const CarDataNew::CarData* _carData = nullptr;
};

}  // namespace Tovr
