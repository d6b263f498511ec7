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
#include "vehicle/car/CarController.h"

namespace garage {

void OnDriveStart(Tovr::CarController& car) {
    engine::Object& object = car.GetObject();
    auto* paint = object.GetComponent<CarCustomizeHandler>();
    if (!paint) paint = object.AddComponent<CarCustomizeHandler>();
    paint->ApplySettings();

    // A race that ends for good is a finished round, and a won one a won round.
    Race::RaceController::Events().onComplete.Subscribe(object,
                                                        [](Race::RaceController&, bool won) {
                                                            mv_EventHandler::OnRoundEndEvent();
                                                            if (won)
                                                                mv_EventHandler::OnWinRoundEvent();
                                                        });

    if (!RateUsObserver::IsNeedToRate()) return;
    for (auto* manager : object.GetWorld().FindObjectsOfType<CheckPoints::CheckPointManager>())
        manager->onSomeComplete.Subscribe(*manager, [](CheckPoints::CheckPoint& point) {
            RateUsObserver::TryShowWindow(dynamic_cast<CheckPoints::CurrencyCheckPoint*>(&point) !=
                                          nullptr);
        });
}

}  // namespace garage
