#pragma once
// Makes and owns the four bot cars of a bot race: each is built from its
// catalogue template on a fixed grid ahead of the player, given a race
// driver on the race's route (held still until the start), a name label and
// its race member, painted in its grid colour and put on the bot layer.

#include <functional>
#include <map>

#include "driving/race/RaceData.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
}
namespace Tovr {
class AIPath;
class CarController;
}  // namespace Tovr
namespace CheckPoints {
class BotRace;
}

namespace Race {

class BotRaceMember;

class BotCarsController {
public:
    static constexpr int CARS_NUMBER = 4;
    static constexpr const char* NICK_NAME_TEMPLATE = "GUI/NickName";
    static constexpr const char* CAR_TEMPLATE = "Cars/Car_{}";

    /// The bots' places in the start point's frame.
    static constexpr glm::vec3 kOffsets[CARS_NUMBER] = {
        {3, 0, 0}, {-3, 0, -6}, {3, 0, -12}, {-3, 0, -18}};

    /// Adds the driver to a bot car on a route (the race AI driver unless
    /// replaced); the driver installs itself as the car's control.
    using DriverFactory = std::function<engine::Component*(Tovr::CarController&, Tovr::AIPath&)>;
    static void SetDriverFactory(DriverFactory factory);

    static std::map<int, engine::Handle<BotRaceMember>>& Cars();
    /// Raised when the fourth bot is made.
    static engine::Event<>& onCarsCreate();

    static void Create(CheckPoints::BotRace& race);
    static BotRaceMember* Prepare(CheckPoints::BotRace& race, const BotData& data);
    /// Releases every bot at the start.
    static void OnRaceStart();
    /// Holds and hides a bot that has finished.
    static void StopOne(int id);
    static void DestroyAll();
    /// Finish, restart and leave: the bots go, ids start again at 1.
    static void OnRaceFinish();
    /// The scene is going: forget the bots without removing them.
    static void OnGameExit();
};

}  // namespace Race
