#pragma once
// The drive under way: the game mode's data, the map (scene) played, the
// mode controller and whether a drive is running. StartGameMode begins a
// drive (counting the match, maybe showing an interstitial first) and loads
// the map through the loading scene; Leave goes back to the menu.
//
// A map opened directly (the app's --scene, or before the menu exists) is
// taken as a free drive on it.

#include <memory>
#include <string>

#include "driving/modes/GameModeController.h"
#include "framework/gamedata/GameModeData.h"

class BattleData {
public:
    static constexpr const char* kCityScene = "City";
    static constexpr const char* kMenuScene = "MainMenu";

    static GameMode::GameModeController* CurrentModeController();
    static GameMode::GameModeData& CurrentModeData();
    static std::string& CurrentMapName();
    static bool& IsInBattle();

    static void StartGameMode(GameMode::GameModeType mode);
    static void Leave();
    static void LoadLevel(const std::string& sceneName);
    /// The controller for the current mode's data; null for a mode without one.
    static std::unique_ptr<GameMode::GameModeController> GetModeController();

    /// Hears scene loads for the whole run; the driving types' registration calls it.
    static void Hook();
};
