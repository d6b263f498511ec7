/*
 * Sets up a drive and switches its car, pause and time scale. Start gathers the scene's vehicles,
 * makes the player's car from the catalogue's current choice, fits it out, binds the player rig
 * and only then raises onMyCarSpawn. A later change of car sets PlayerCar1_ and goes through
 * UpdateSelectedCars, which rebinds the rig and moves the sound listener. The events are static
 * and outlive any one controller, so they are cleared when the engine resets its statics.
 */
#include "driving/scene/GameController.h"

#include <algorithm>
#include <cmath>

#include "control/hud/MobileUI.h"
#include "control/rig/PlayerController.h"
#include "control/rig/PlayerRig.h"
#include "driving/minimap/MiniMap.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceScene.h"
#include "driving/stats/MyBehaviour.h"
#include "driving/ui/windows/PauseWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/audio/SoundSource.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "framework/utilities/DefineHelper.h"
#include "framework/utilities/PrefabLoader.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"

namespace Tovr {

engine::Event<CarController&> GameController::onMyCarSpawn;
engine::Event<bool> GameController::onPause;
engine::Event<> GameController::onGameExit;

namespace {
// The comma expression registers the callback while the statics are initialized and then yields
// true; the constant exists only to get that call made. Clearing drops subscribers left over from
// before the reset.
const bool kReset = (engine::OnResetStatics([] {
                         GameController::onMyCarSpawn.Clear();
                         GameController::onPause.Clear();
                         GameController::onGameExit.Clear();
                     }),
                     true);
}  // namespace

void GameController::Fields(engine::FieldList& field) {
    Singleton::Fields(field);
    field("_timeScaleText", _timeScaleText);
    field("_allCars", _allCars);
    field("_checkPointManager", _checkPointManager);
    field("_checkPointGUIController", _checkPointGUIController);
    field("_spawnPoint", _spawnPoint);
}

void GameController::Start() {
    // Stays hidden until ChangeTimeScale moves the scale away from 1.
    if (_timeScaleText) _timeScaleText->SetActive(false);
    if (DefineHelper::IsMobile()) ConnectDeveloperButtons(true);
    // The scene's cameras and effects take the current quality level.
    OptionSettings::Quality::QualityEffectsController::UpdateSceneQuality();
    // Dead entries go first. Cars already listed keep their places, and those found in the scene
    // follow without duplicates. The player's car is made further down, so this search does not
    // list it.
    std::erase_if(_allCars, [](const auto& car) { return !car; });
    engine::World& world = GetWorld();
    for (VehicleController* vehicle : world.FindObjectsOfType<VehicleController>())
        _allVehicles.emplace_back(vehicle);
    for (CarController* car : world.FindObjectsOfType<CarController>())
        if (std::none_of(_allCars.begin(), _allCars.end(),
                         [car](const auto& c) { return c.Get() == car; }))
            _allCars.emplace_back(car);

    _carData = CarDataNew::CarStorageNew::Instance().CurrentCarData();
    // On this and the next early return PlayerCar1_ stays empty and onMyCarSpawn is not raised, so
    // other code cannot count on a player's car.
    if (!_carData) {
        engine::LogError("[GameController::Start] The catalogue holds no car to drive");
        return;
    }
    _myCarPrefab = PrefabLoader::CarPath(_carData->Id);
    engine::Object* made = engine::Resources::Instantiate(_myCarPrefab);
    CarController* car = made ? made->GetComponent<CarController>() : nullptr;
    if (!car) {
        engine::LogError("[GameController::Start] No car template at {}", _myCarPrefab);
        return;
    }
    PlayerCar1_ = engine::Handle<CarController>(car);
    // Without a spawn point the car stays where its template puts it.
    if (_spawnPoint) car->InitializeMe(*_spawnPoint);
    // The player is race member 0, on the player's layer (race points and
    // checkpoints take the player's car by it).
    made->AddComponent<Race::RaceMember>()->Initialize(car, Race::RaceMember::MY_ID);
    Race::RaceScene::PutOnLayer(*made, "My");
    // The unique_ptr hands the behaviour over to the car, which owns it from here on.
    car->SetBehaviour(std::make_unique<Behaviour::MyBehaviour>(*car));
    // The player's car shows on the minimap as its arrow.
    if (!made->GetComponent<MiniMapWorldObject>()) {
        auto* marker = made->AddComponent<MiniMapWorldObject>();
        marker->isPlayer = true;
        marker->Icon = engine::ui::Sprite::Icon("arrow-up");
        marker->IconColor = engine::Color{1.0f, 0.78f, 0.2f, 1.0f};
        marker->scale = 1.2f;
    }
    // The rig is bound before the event, so a subscriber runs after the player controller has been
    // given the car.
    UpdateSelectedCars();
    onMyCarSpawn.Raise(*car);
}

PlayerController* GameController::UpdateSelectedCar(PlayerController* player, CarController* car) {
    // The binding may return a different controller from the one passed in, so callers must store
    // the result, as UpdateSelectedCars does. On null the listeners are left as they are.
    player = BindPlayerRig(GetWorld(), player, car);
    if (!player) return nullptr;
    if (player->IsInitialized()) {
        const std::string& name = car->GetObject().name;
        player->GetObject().name = "PlayerController_" + name;
        engine::Log("Player for {} is initialized", name);
    }
    // The listener follows the player's car.
    if (car) {
        auto* listener = car->GetObject().GetComponent<engine::SoundListener>();
        if (!listener) listener = car->GetObject().AddComponent<engine::SoundListener>();
        // Every other listener is switched off before this one is switched on, which leaves a
        // single point of hearing in the scene.
        for (engine::SoundListener* other : GetWorld().FindObjectsOfType<engine::SoundListener>())
            if (other != listener) other->SetEnabled(false);
        listener->SetEnabled(true);
    }
    return player;
}

void GameController::UpdateSelectedCars() {
    Player1_ =
        engine::Handle<PlayerController>(UpdateSelectedCar(Player1_.Get(), PlayerCar1_.Get()));
}

// The callbacks hold this, so they must be disconnected before the controller goes, which
// OnDestroy does under the same mobile check as Start. Unsubscribe needs the stored ids. Without a
// MobileUI neither direction does anything.
void GameController::ConnectDeveloperButtons(bool connect) {
    MobileUI* ui = MobileUI::Instance();
    if (!ui) return;
    if (connect) {
        if (ui->SelectNextCarButton)
            nextCarClick_ = ui->SelectNextCarButton->onClick.Subscribe([this] { SetNextCar(); });
        if (ui->RestartSceneButton)
            restartClick_ = ui->RestartSceneButton->onClick.Subscribe([this] { RestartScene(); });
        return;
    }
    if (ui->SelectNextCarButton && nextCarClick_)
        ui->SelectNextCarButton->onClick.Unsubscribe(nextCarClick_);
    if (ui->RestartSceneButton && restartClick_)
        ui->RestartSceneButton->onClick.Unsubscribe(restartClick_);
    // With the ids emptied, a second disconnect finds nothing to remove.
    nextCarClick_ = restartClick_ = {};
}

void GameController::OnDestroy() {
    if (DefineHelper::IsMobile()) ConnectDeveloperButtons(false);
}

void GameController::OnApplicationPause(bool paused) {
    // Coming back to the game opens the pause window, unless it is open
    // already (the player went away from a paused drive); going away does
    // nothing.
    if (!paused && !PauseWindow::IsShown()) PauseWindow::Show();
}

void GameController::PauseGame(bool state) {
    // Resuming sets 1 whatever the scale was before the pause, so a value chosen through
    // ChangeTimeScale is not restored. The scale and the event work without a controller or car;
    // only the sound needs them.
    engine::Time::timeScale = state ? 0.0f : 1.0f;
    // The car falls silent behind the pause window.
    if (GameController* game = Instance())
        if (CarController* car = game->PlayerCar1()) car->EnableSounds(!state);
    onPause.Raise(state);
}

void GameController::ExitGame() {
    // The time scale is global, so it is put back to 1 before leaving; otherwise a drive left
    // while paused would pass a scale of 0 on. Subscribers hear onPause(false) before onGameExit.
    PauseGame(false);
    onGameExit.Raise();
}

void GameController::SetNextCar() {
    if (_allCars.empty()) return;
    if (CarController* current = PlayerCar1_.Get())
        if (auto* listener = current->GetObject().GetComponent<engine::SoundListener>())
            listener->SetEnabled(false);
    // With three cars and the last one current, index becomes 3 and 3 % 3 wraps to the first. A
    // current car that is not in the list leaves 0, which also picks the first.
    size_t index = 0;
    for (size_t i = 0; i < _allCars.size(); ++i)
        if (_allCars[i].Get() == PlayerCar1_.Get()) index = i + 1;
    // An empty current handle could match a dead entry in the loop above, so the result is
    // replaced: the second car is taken, or the only one, as 1 % 1 is 0.
    if (!PlayerCar1_) index = 1;
    PlayerCar1_ = _allCars[index % _allCars.size()];
    UpdateSelectedCars();
}

void GameController::RestartScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameController::ChangeTimeScale(float delta) {
    // The lower bound keeps time running: a step of -0.5 from 0.3 gives 0.1, and this function
    // cannot pause the game.
    engine::Time::timeScale = std::clamp(engine::Time::timeScale + delta, 0.1f, 2.0f);
    if (_timeScaleText) {
        float a = std::abs(engine::Time::timeScale), b = 1.0f;
        // Steps such as +0.1 and then -0.1 may miss 1 by a rounding error. The tolerance, about
        // 0.000001 near 1, still counts that as normal speed and hides the text.
        float tolerance = std::max(1e-6f * std::max(a, b), 8.0f * 1.1754944e-38f);
        _timeScaleText->SetActive(std::abs(engine::Time::timeScale - 1.0f) > tolerance);
    }
}

}  // namespace Tovr
