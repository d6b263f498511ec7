/*
 * Adds a countdown to the common race flow. Go fills the clock and starts a routine that calls
 * Tick once a frame, and the race is lost when Tick reaches zero. The overrides for finishing,
 * restarting, leaving and game exit stop that routine and hand over to the base class.
 */
#include "driving/race/TimeRaceController.h"

#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/RaceMember.h"
#include "driving/ui/race/RaceGUI.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "framework/routines/CoroutineContainer.h"

namespace Race {
namespace {

engine::Static<std::shared_ptr<TimeRaceController>> single;

// Waits a frame before the first tick, so the clock loses nothing in the frame that starts it.
engine::Routine TimerTick(TimeRaceController* race) {
    for (;;) {
        co_await engine::NextFrame{};
        if (!race->Tick(engine::Time::deltaTime)) co_return;
    }
}

}  // namespace

TimeRaceController& TimeRaceController::Instance() {
    if (!*single) *single = std::shared_ptr<TimeRaceController>(new TimeRaceController());
    return **single;
}

// Made and dropped with the process's global state; the clock's routine dies
// with its host.
TimeRaceController::~TimeRaceController() = default;

// The start point is set first because ArmPanel takes the race's time from it.
void TimeRaceController::StartRace(CheckPoints::TimeRace& raceStart) {
    _startPoint = &raceStart;
    RaceController::StartRace(raceStart);
    ArmPanel();
}

// Shows the full time without starting the clock; only Go does that.
void TimeRaceController::ArmPanel() {
    if (auto* gui = raceGUI(); gui && _startPoint) gui->Initialize(_startPoint->TimeRaceData());
    if (_startPoint) timeLeft_ = float(_startPoint->TimeRaceData().Time());
}

bool TimeRaceController::Tick(float seconds) {
    if (timeLeft_ <= 0.0f) return false;
    timeLeft_ -= seconds;
    if (auto* gui = raceGUI()) gui->UpdateTimer();
    if (timeLeft_ > 0.0f) return true;
    // Cleared before OnFinish, whose StopClock would otherwise stop the routine this very call
    // runs in. With 0.01 s left and a frame of 0.016 s, the clock falls below zero and the race is
    // lost here.
    _timerProcess = {};  // this routine ends with the race
    OnFinish(false);
    return false;
}

void TimeRaceController::StopClock() {
    if (_timerProcess) CoroutineContainer::Stop(_timerProcess);
    _timerProcess = {};
}

void TimeRaceController::OnRetry() {
    RaceController::OnRetry();
    ArmPanel();
}

void TimeRaceController::Go() {
    // Without this, a second Go would leave two routines draining the same clock.
    StopClock();
    if (_startPoint) timeLeft_ = float(_startPoint->TimeRaceData().Time());
    _timerProcess = CoroutineContainer::Start(TimerTick(this));
    RaceController::Go();
}

void TimeRaceController::OnPointEnter(CheckPoints::RaceWayPoint& point, int index, int memberId) {
    if (memberId != RaceMember::MY_ID) return;
    RaceController::OnPointEnter(point, index, memberId);
    if (auto it = RaceMembers().find(memberId); it != RaceMembers().end() && it->second)
        it->second->lastPoint = index;
    // The condition passed always holds: this race adds none of its own.
    PlayerLapStep(point, index, [] { return true; });
}

void TimeRaceController::OnFinish(bool victory) {
    StopClock();
    RaceController::OnFinish(victory);
}

void TimeRaceController::OnGameExit() {
    RaceController::OnGameExit();
    StopClock();
}

void TimeRaceController::OnRestart() {
    StopClock();
    ArmPanel();
    RaceController::OnRestart();
}

void TimeRaceController::OnLeave() {
    StopClock();
    RaceController::OnLeave();
}

}  // namespace Race
