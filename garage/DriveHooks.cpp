#include "garage/DriveHooks.h"

#include "driving/checkpoints/CheckPoint.h"
#include "driving/checkpoints/CheckPointManager.h"
#include "driving/checkpoints/CurrencyCheckPoint.h"
#include "driving/race/RaceController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "framework/utilities/mv_EventHandler.h"
#include "garage/customize/CarCustomizeHandler.h"
#include "garage/rateus/RateUs.h"
#include "garage/tasks/DailyTasksHandler.h"
#include "vehicle/car/CarController.h"

namespace garage {

// Every race that reaches its finish line is a finished round, won or lost;
// a lost race run again and finished again counts again.
void CountRaceRounds(const engine::Tracked& owner) {
    // The tasks listen from the start of the drive, so that a race finished
    // (or money earned) before the task window was ever opened still counts.
    DailyTasks::DailyTasksHandler::Instance();
    Race::RaceController::Events().onFinish.Subscribe(owner, [](Race::RaceController& race) {
        mv_EventHandler::OnRoundEndEvent();
        if (race.CurrentPhase() == Race::RaceController::Phase::Won)
            mv_EventHandler::OnWinRoundEvent();
    });
}

void OnDriveStart(Tovr::CarController& car) {
    engine::Object& object = car.GetObject();
    auto* paint = object.GetComponent<CarCustomizeHandler>();
    if (!paint) paint = object.AddComponent<CarCustomizeHandler>();
    paint->ApplySettings();

    CountRaceRounds(object);

    if (!RateUsObserver::IsNeedToRate()) return;
    for (auto* manager : object.GetWorld().FindObjectsOfType<CheckPoints::CheckPointManager>())
        manager->onSomeComplete.Subscribe(*manager, [](CheckPoints::CheckPoint& point) {
            RateUsObserver::TryShowWindow(dynamic_cast<CheckPoints::CurrencyCheckPoint*>(&point) !=
                                          nullptr);
        });
}

}  // namespace garage
