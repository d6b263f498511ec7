#pragma once
// A race against four bots on the start checkpoint's route. The bots are
// made at the dark midpoint of the start fade, released at the start, held
// one by one at the finish and removed when the race ends; the order is
// updated once a second for the HUD, and again when the player finishes.

#include <memory>

#include "driving/race/RaceController.h"
#include "engine/core/Routine.h"

namespace CheckPoints {
class BotRace;
}

namespace Race {

class CarPositionCalculator;

class BotRaceController : public RaceController {
public:
    static constexpr glm::vec3 kMyOffset{3, -1, -24};
    static constexpr float kOrderIntervalSeconds = 1.0f;  // game time

    static BotRaceController& Instance();
    ~BotRaceController() override;

    void StartRace(CheckPoints::BotRace& raceStart);
    CarPositionCalculator* PositionCalculator() const { return calculator_.get(); }
    int MyPlace() const override;
    /// One order update and the HUD's place, as the routine does each second.
    void UpdateOrder();

protected:
    glm::vec3 MyOffset() const override { return kMyOffset; }
    void OnRetry() override;
    void OnHalfTime() override;
    void OnRetryHalfTime() override;
    void Go() override;
    void OnPointEnter(CheckPoints::RaceWayPoint& point, int index, int memberId) override;
    void OnFinish(bool victory) override;
    void OnComplete(bool victory) override;
    void OnGameExit() override;
    void OnRestart() override;
    void OnLeave() override;

private:
    BotRaceController() = default;
    void OnCarsCreated();
    void StopObserving();
    void AddMe();
    void ArmPanel();
    void UnsubscribeCarsCreate();

    std::unique_ptr<CarPositionCalculator> calculator_;
    engine::Handle<CheckPoints::BotRace> _startPoint;
    engine::RoutineId _positionObserving;
    engine::Connection carsCreate_;
    int finished_ = 0;
};

}  // namespace Race
