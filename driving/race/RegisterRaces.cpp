/*
 * Ties the C++ component classes of the races to the strings that name them in content, then adds
 * the races' script state. The class and its string are given separately, so a class can be
 * renamed in C++ while its string stays as it is. Changing a string breaks the content that still
 * uses the old one.
 */
#include "driving/race/RegisterRaces.h"

#include "driving/checkpoints/CheckPointManager.h"
#include "driving/checkpoints/CurrencyCheckPoint.h"
#include "driving/checkpoints/JumpCheckPoint.h"
#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/checkpoints/SpeedCheckPoint.h"
#include "driving/race/CityRaceRoute.h"
#include "driving/race/RaceMember.h"
#include "driving/race/RaceState.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DistanceProgress.h"
#include "driving/ui/DoubleReward.h"
#include "driving/ui/Reward.h"
#include "driving/ui/SpeedFail.h"
#include "driving/ui/StartRace.h"
#include "driving/ui/WatchAd.h"
#include "driving/ui/race/Countdown.h"
#include "driving/ui/race/Nickname.h"
#include "driving/ui/race/Progress.h"
#include "driving/ui/race/RaceGUI.h"
#include "driving/ui/race/RaceTurn.h"
#include "driving/ui/windows/PauseButton.h"
#include "driving/ui/windows/PauseWindow.h"
#include "driving/ui/windows/RaceWindows.h"
#include "engine/core/TypeRegistry.h"

namespace Race {

void RegisterRaceTypes() {
    using engine::TypeRegistry;
    // The strings spell the namespace with a dot where C++ has a double colon. The compiler checks
    // the class but not the string, so a typing error here shows up only when the name is looked
    // up.
    TypeRegistry::RegisterComponent<CheckPoints::SpeedCheckPoint>("CheckPoints.SpeedCheckPoint");
    TypeRegistry::RegisterComponent<CheckPoints::JumpCheckPoint>("CheckPoints.JumpCheckPoint");
    TypeRegistry::RegisterComponent<CheckPoints::CurrencyCheckPoint>(
        "CheckPoints.CurrencyCheckPoint");
    TypeRegistry::RegisterComponent<CheckPoints::BotRace>("CheckPoints.BotRace");
    TypeRegistry::RegisterComponent<CheckPoints::TimeRace>("CheckPoints.TimeRace");
    TypeRegistry::RegisterComponent<CheckPoints::RaceWayPoint>("CheckPoints.RaceWayPoint");
    TypeRegistry::RegisterComponent<CheckPoints::CheckPointManager>(
        "CheckPoints.CheckPointManager");
    // These two belong to Race, and their strings carry that prefix instead of the checkpoints'
    // one.
    TypeRegistry::RegisterComponent<Race::RaceMember>("Race.RaceMember");
    TypeRegistry::RegisterComponent<Race::CityRaceRoute>("Race.CityRaceRoute");

    using namespace CheckPoints::GUI;
    // The class names are short here thanks to the using directive above, but the strings still
    // need the full CheckPoints.GUI prefix.
    TypeRegistry::RegisterComponent<CheckPointGUIController>(
        "CheckPoints.GUI.CheckPointGUIController");
    TypeRegistry::RegisterComponent<StartRace>("CheckPoints.GUI.StartRace");
    TypeRegistry::RegisterComponent<WatchAd>("CheckPoints.GUI.WatchAd");
    TypeRegistry::RegisterComponent<DoubleReward>("CheckPoints.GUI.DoubleReward");
    TypeRegistry::RegisterComponent<Reward>("CheckPoints.GUI.Reward");
    TypeRegistry::RegisterComponent<SpeedFail>("CheckPoints.GUI.SpeedFail");
    TypeRegistry::RegisterComponent<JumpFail>("CheckPoints.GUI.JumpFail");
    TypeRegistry::RegisterComponent<DistanceProgress>("CheckPoints.GUI.DistanceProgress");

    // From here on the strings have no prefix, so general names such as Progress or Countdown are
    // taken for every kind of content. A new type needs a string that none of these uses.
    TypeRegistry::RegisterComponent<RaceGUI>("RaceGUI");
    TypeRegistry::RegisterComponent<Countdown>("Countdown");
    TypeRegistry::RegisterComponent<RaceTurn>("RaceTurn");
    TypeRegistry::RegisterComponent<Progress>("Progress");
    TypeRegistry::RegisterComponent<Nickname>("Nickname");
    TypeRegistry::RegisterComponent<FinishWindow>("FinishWindow");
    TypeRegistry::RegisterComponent<RestartQuestionWindow>("RestartQuestionWindow");
    TypeRegistry::RegisterComponent<ContinueRaceWindow>("ContinueRaceWindow");
    TypeRegistry::RegisterComponent<PauseWindow>("PauseWindow");
    TypeRegistry::RegisterComponent<PauseButton>("PauseButton");

    // Not a component: this adds the script state for the checkpoints and the race now run, so one
    // call to this function sets up both.
    Race::AddRaceScriptState();
}

}  // namespace Race
