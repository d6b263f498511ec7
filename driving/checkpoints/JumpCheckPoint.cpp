/*
 * Leaving the trigger hands this checkpoint to the flight controller of the player's car, and
 * OnLanding then judges the distance reported for the jump. The threshold is held as a whole
 * number in the chosen unit, so OnUnitsSwitch refreshes it together with its label. A jump that is
 * long enough becomes an offer whose common handler completes the checkpoint.
 */
#include "driving/checkpoints/JumpCheckPoint.h"

#include <cmath>

#include "driving/checkpoints/WatchAdSettings.h"
#include "driving/stats/MyBehaviour.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DoubleReward.h"
#include "driving/ui/JumpFail.h"
#include "framework/localization/mv_Localization.h"
#include "vehicle/core/VehicleController.h"

namespace CheckPoints {

void JumpCheckPoint::Fields(engine::FieldList& field) {
    CheckPoint::Fields(field);
    field("_threshold", _threshold);
    field("_reward", _reward);
}

void JumpCheckPoint::AwakeOpen() {
    SetAll(rewardTexts, "<sprite name=\"currency_cash\"> " + std::to_string(_reward));
    _currentThreshold = int(_threshold);
}

void JumpCheckPoint::OnUnitsSwitch(int units) {
    units_ = units;
    const bool yards = units == 1;
    // Yards round to the nearest whole number while metres drop the fraction: 20 m is 21.88 yards,
    // so the threshold becomes 22.
    _currentThreshold = yards ? int(std::nearbyint(_threshold * kYardsPerMetre)) : int(_threshold);
    SetAll(thresholdTexts, std::to_string(_currentThreshold) + " " +
                               mv_Localization::GetLocalizedText(yards ? YARD_KEY : METER_KEY));
}

// The next landing of the player's car is judged here.
void JumpCheckPoint::OnExitTrigger(engine::Collider& collider) {
    auto* vehicle = VehicleOf(collider);
    auto* behaviour =
        vehicle ? dynamic_cast<Behaviour::MyBehaviour*>(vehicle->CarBehaviour()) : nullptr;
    if (behaviour) behaviour->FlightController().SetCheckPoint(this);
}

void JumpCheckPoint::OnLanding(float distance) {
    const float inUnit = units_ == 1 ? distance * kYardsPerMetre : distance;
    auto* panels = guiController();
    // The distance stays unrounded, so the number on the label must really be reached: 22 yards
    // take about 20.11 m.
    if (inUnit >= float(_currentThreshold)) {
        // The handler may run later, so it tests a handle before calling Complete.
        engine::Handle<JumpCheckPoint> self(this);
        GUI::WatchAdSettings offer(CurrencyType::Soft, _reward, nullptr, nullptr, [self] {
            if (self) self->Complete();
        });
        if (auto* panel = panels ? panels->DoubleReward() : nullptr)
            panel->Show(offer);
        else
            GUI::DoubleReward::PaySingle(offer);
        return;
    }
    if (auto* fail = panels ? panels->JumpFail() : nullptr) fail->Show();
}

}  // namespace CheckPoints
