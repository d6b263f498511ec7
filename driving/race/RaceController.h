#pragma once
// The sequence every race goes through, whatever it is run against: take the
// start checkpoint, fade to dark, prepare (the player's car on the start,
// the first waypoint lit), count down, go, collect the waypoints lap by lap,
// finish, then win (the checkpoint saved, the reward offered) or lose (a
// retry offered); and the ways out: restart, leave, game exit. It keeps the
// current race, its start point and the one set of race events.

#include <functional>
#include <map>
#include <memory>

#include "driving/race/RaceEvents.h"
#include "driving/race/RaceTraffic.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Tovr {
class CarController;
}
namespace CheckPoints {
class RaceStart;
class RaceWayPoint;
}  // namespace CheckPoints
class RaceGUI;

namespace Race {

class RaceMember;
struct RaceData;

class RaceController {
public:
    /// What the script state reports of the race.
    enum class Phase { Idle, Countdown, Running, Won, Lost };

    virtual ~RaceController();

    /// The race now in charge (set when a race starts), or null.
    static RaceController* instance();
    /// The start checkpoint of the current (or last) race.
    static CheckPoints::RaceStart* StartPoint();
    static RaceEvents& Events();
    /// Won races in a row whose doubled reward was declined.
    static int VictoryWithoutAdNumber();

    /// Members of the running race by id; 0 is the player.
    std::map<int, engine::Handle<RaceMember>>& RaceMembers() { return members_; }

    /// Restart from the pause window; ignored while the start fade runs.
    static void Restart();
    /// Leave from the pause window.
    static void Leave();

    bool IsLastPoint(int index) const;
    Phase CurrentPhase() const { return phase_; }
    /// From the start until the race ends for good, is left or the drive ends.
    bool IsRunning() const { return active_; }
    /// The player's place, 1 first, or 0 where places have no meaning.
    virtual int MyPlace() const { return 0; }
    Tovr::CarController* MyCar() const;
    int LapsLeft() const { return lapsLeft; }
    const RaceData& Data() const;

protected:
    RaceController();

    /// The common start, after the subclass has made itself the instance.
    void StartRace(CheckPoints::RaceStart& raceStart);
    void ShowPrepareGUI();
    void ShowRetryPrepareGUI();
    void MoveMyCarToStart();
    void ActivatePoints();
    void ReactivatePoints();
    void OnPause(bool paused);
    void OnLose();
    /// The player's step at an accepted point; `finished` gives the result
    /// when the point ends the race.
    void PlayerLapStep(CheckPoints::RaceWayPoint& point, int index,
                       const std::function<bool()>& victory);

    /// Where the player's car is put, in the start point's frame.
    virtual glm::vec3 MyOffset() const = 0;
    virtual void OnRetry();
    virtual void OnHalfTime();
    virtual void OnRetryHalfTime();
    virtual void Go();
    virtual void OnPointEnter(CheckPoints::RaceWayPoint& point, int index, int memberId);
    virtual void OnFinish(bool victory);
    virtual void OnComplete(bool victory);
    virtual void OnGameExit();
    virtual void OnRestart();
    virtual void OnLeave();

    RaceGUI* raceGUI() const;
    void HidePointsFinal();
    void Unsubscribe();
    void SetNecessaryObjects(bool running);

    engine::Handle<Tovr::CarController> myCar;
    int lapsLeft = 0;
    Phase phase_ = Phase::Idle;
    bool active_ = false;

private:
    void StartWin();
    void ShowDoubleReward();
    /// The drive ends: a won reward not yet answered for is paid single.
    void PayUnpaidReward();
    void WatchTraffic(bool on);

public:
    /// Once a second while the race runs: traffic standing beside a racer.
    void TrafficStep(float seconds);

private:
    RaceTraffic traffic_;
    engine::RoutineId trafficWatch_;
    engine::RoutineId win_;         // the finish banner after a win
    std::shared_ptr<bool> unpaid_;  // the won reward, until the offer is answered
    int unpaidReward_ = 0;

    std::map<int, engine::Handle<RaceMember>> members_;
    engine::Connection pointEnter_, pause_, gameExit_;
};

}  // namespace Race
