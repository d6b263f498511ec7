/*
 * Compares a passing vehicle's speed with a whole-number threshold in the chosen unit, then either
 * shows the miss or pays and completes. OnUnitsSwitch keeps the threshold in the same unit as the
 * speed given to Judge.
 */
#include "driving/checkpoints/SpeedCheckPoint.h"

#include <cmath>

#include "driving/checkpoints/Payout.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/Reward.h"
#include "driving/ui/SpeedFail.h"
#include "framework/settings/SettingsController.h"
#include "vehicle/core/VehicleController.h"

namespace CheckPoints {

void SpeedCheckPoint::Fields(engine::FieldList& field) {
    CheckPoint::Fields(field);
    field("_threshold", _threshold);
    field("_reward", _reward);
}

void SpeedCheckPoint::AwakeOpen() {
    SetAll(rewardTexts, "<sprite name=\"currency_cash\"> " + std::to_string(_reward));
    _currentThreshold = int(_threshold);
}

void SpeedCheckPoint::OnUnitsSwitch(int units) {
    // 100 km/h divided by 1.609 is 62.15, so the threshold in miles is 62.
    _currentThreshold = units == 1 ? int(std::nearbyint(_threshold / kKmPerMile)) : int(_threshold);
    SetAll(thresholdTexts, std::to_string(_currentThreshold));
}

void SpeedCheckPoint::OnEnterTrigger(engine::Collider& collider) {
    if (auto* vehicle = VehicleOf(collider)) Judge(vehicle->SpeedInHour());
}

void SpeedCheckPoint::Judge(float speedInUnit) {
    // The fraction is dropped before the test: 99.9 counts as 99 and misses a threshold of 100.
    const int speed = int(speedInUnit);
    auto* panels = guiController();
    if (speed < _currentThreshold) {
        if (auto* fail = panels ? panels->SpeedFail() : nullptr) fail->Show(speed);
        return;
    }
    if (auto* reward = panels ? panels->Reward() : nullptr)
        reward->Show(CurrencyType::Soft, _reward);
    // Paying does not depend on the panel, so the reward is credited even when there is none to
    // show it.
    Payout::Add(CurrencyType::Soft, _reward);
    Complete();
}

}  // namespace CheckPoints
