/*
 * Finds the driving scene's shared objects for the races and passes pause, exit and panel changes
 * on. Lookups ask the scene controller first and fall back to a search of the world, so they also
 * work in a scene without a controller. Map and mode names set by hand win over those of the
 * drive. Pause and exit use the scene controller's own events, while the panel event is kept here.
 */
#include "driving/race/RaceScene.h"

#include <memory>

#include "control/hud/MobileUI.h"
#include "driving/checkpoints/CheckPointManager.h"
#include "driving/modes/BattleData.h"
#include "driving/scene/GameController.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "vehicle/car/CarController.h"

namespace Race {
namespace {

// The panels event is made on first use; an empty map or mode means that no override is set.
struct SceneState {
    std::string map, mode;  // set by tests; the drive's own otherwise
    std::shared_ptr<engine::Event<bool>> panels;
};

engine::Static<SceneState> state;

template <class T>
T* Find() {
    return engine::World::Current().FindObjectOfType<T>(true);
}

// The scene controller's reference when it has one, else the scene's only one.
template <class T, class Get>
T* FromScene(Get get) {
    // Each step may fail: no controller, no object in it, or an object without the wanted
    // component. All three end in the search below.
    if (auto* scene = Tovr::GameController::Instance())
        if (engine::Object* object = get(*scene))
            if (auto* found = object->GetComponent<T>()) return found;
    return Find<T>();
}

// Indexed by the integer value of the mode type, so the order must follow that enum.
constexpr const char* kModeNames[] = {"None", "Free", "Traffic", "Online", "Test"};

}  // namespace

Tovr::CarController* RaceScene::PlayerCar() {
    if (auto* scene = Tovr::GameController::Instance())
        if (auto* car = scene->PlayerCar1()) return car;
    // Without a car from the controller, the first one marked IsMyCar is taken.
    for (auto* car : engine::World::Current().FindObjectsOfType<Tovr::CarController>())
        if (car->IsMyCar) return car;
    return nullptr;
}

CheckPoints::CheckPointManager* RaceScene::CheckPointManager() {
    return FromScene<CheckPoints::CheckPointManager>(
        [](Tovr::GameController& scene) { return scene.CheckPointManager(); });
}

CheckPoints::GUI::CheckPointGUIController* RaceScene::Panels() {
    return FromScene<CheckPoints::GUI::CheckPointGUIController>(
        [](Tovr::GameController& scene) { return scene.CheckPointGUIController(); });
}

RaceGUI* RaceScene::RacePanel() {
    return Find<RaceGUI>();
}

// The override comes first, then the battle's map, then the name of the active scene, which serves
// when no map was chosen.
std::string RaceScene::MapName() {
    if (!state->map.empty()) return state->map;
    if (!BattleData::CurrentMapName().empty()) return BattleData::CurrentMapName();
    return engine::SceneManager::ActiveSceneName();
}

std::string RaceScene::ModeName() {
    if (!state->mode.empty()) return state->mode;
    const int mode = int(BattleData::CurrentModeData().ModeType());
    // The range check keeps an unlisted mode from reading past the table: 2 gives "Traffic", while
    // -1 or 5 gives "None".
    return mode >= 0 && mode < int(std::size(kModeNames)) ? kModeNames[mode] : "None";
}

void RaceScene::SetMapAndMode(std::string map, std::string mode) {
    state->map = std::move(map);
    state->mode = std::move(mode);
}

void RaceScene::SetSwitchablePanelActive(bool active) {
    // The HUD is switched before the event is raised, so listeners run after the change; without a
    // HUD they are still told.
    if (auto* ui = Tovr::MobileUI::Instance()) ui->SetSwitchablePanelActive(active);
    onSwitchablePanels().Raise(active);
}

engine::Event<bool>& RaceScene::onSwitchablePanels() {
    if (!state->panels) {
        state->panels = std::make_shared<engine::Event<bool>>();
        state->panels->Subscribe([](bool) {});
    }
    return *state->panels;
}

void RaceScene::PauseGame(bool paused) {
    // The time scale is set first, so onPause handlers already see the new value.
    engine::Time::timeScale = paused ? 0.0f : 1.0f;
    onPause().Raise(paused);
}

void RaceScene::PutOnLayer(engine::Object& object, const char* layer) {
    const int index = engine::Layers::NameToLayer(layer);
    // A negative index leaves the object and everything under it as they were.
    if (index < 0) return;
    object.layer = index;
    for (engine::Object* child : object.Children())
        PutOnLayer(*child, layer);
}

void RaceScene::ExitGame() {
    // timeScale is global and would stay 0 after an exit from the pause window; pause listeners
    // also hear false before the exit handlers run.
    PauseGame(false);
    onGameExit().Raise();
}

engine::Event<bool>& RaceScene::onPause() {
    return Tovr::GameController::onPause;
}

engine::Event<>& RaceScene::onGameExit() {
    return Tovr::GameController::onGameExit;
}

}  // namespace Race
