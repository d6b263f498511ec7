#pragma once
// How the races and checkpoints reach the rest of the driving scene: the
// player's car, the checkpoint owner and the panels (the scene controller's,
// or the scene's only ones), the race panel, the map and mode that name the
// completion keys, the HUD panels a race replaces, and the scene's pause and
// exit.

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Object;
}
namespace Tovr {
class CarController;
}
namespace CheckPoints {
class CheckPointManager;
namespace GUI {
class CheckPointGUIController;
}
}  // namespace CheckPoints
class RaceGUI;

namespace Race {

class RaceScene {
public:
    /// The player's car: the car marked as the player's, or null.
    static Tovr::CarController* PlayerCar();
    static CheckPoints::CheckPointManager* CheckPointManager();
    static CheckPoints::GUI::CheckPointGUIController* Panels();
    static RaceGUI* RacePanel();

    /// The map and the game mode of the drive, as the completion keys name them.
    static std::string MapName();
    static std::string ModeName();
    static void SetMapAndMode(std::string map, std::string mode);

    /// Shows or hides the driving HUD's panels that a race replaces.
    static void SetSwitchablePanelActive(bool state);
    static engine::Event<bool>& onSwitchablePanels();

    /// Time scale 0 while paused, 1 otherwise, then onPause.
    static void PauseGame(bool paused);
    /// Unpauses, then onGameExit.
    static void ExitGame();
    static engine::Event<bool>& onPause();
    /// Puts an object and everything under it on a named layer.
    static void PutOnLayer(engine::Object& object, const char* layer);
    static engine::Event<>& onGameExit();
};

}  // namespace Race
