#pragma once
// A race against the clock: the player alone on the start checkpoint's
// route, lost when the time runs out before the last point of the last lap.
// The clock runs in game time, so a paused game stops it.

#include "driving/race/RaceController.h"
#include "engine/core/Routine.h"

namespace CheckPoints {
class TimeRace;
}

namespace Race {

class TimeRaceController : public RaceController {
public:
    static constexpr glm::vec3 kMyOffset{3, -1, 0};

    static TimeRaceController& Instance();
    ~TimeRaceController() override;

    void StartRace(CheckPoints::TimeRace& raceStart);
    /// Seconds left on the clock of the running race.
    float TimeLeft() const { return timeLeft_; }
    int MyPlace() const override { return 1; }
    /// One frame of the clock; false once it has run out.
    bool Tick(float seconds);

protected:
    glm::vec3 MyOffset() const override { return kMyOffset; }
    void OnRetry() override;
    void Go() override;
    void OnPointEnter(CheckPoints::RaceWayPoint& point, int index, int memberId) override;
    void OnFinish(bool victory) override;
    void OnGameExit() override;
    void OnRestart() override;
    void OnLeave() override;

private:
    TimeRaceController() = default;
    void StopClock();
    void ArmPanel();

    engine::Handle<CheckPoints::TimeRace> _startPoint;
    engine::RoutineId _timerProcess;
    float timeLeft_ = 0.0f;
};

}  // namespace Race
