/*
 * Shows a car's calculated speed, handling and acceleration on its sliders, set without notifying
 * so that no change handler runs.
 */
#include "garage/upgrade/StatScales.h"

#include "vehicle/upgrade/UpgradeScales.h"

void StatScales::SetCarValues(int carId) {
    Upgrade::VisualScalesSet set = Upgrade::UpgradeScales::CalculateSet(carId);
    if (_speed) _speed->SetValueWithoutNotify(set.Speed);
    if (_handling) _handling->SetValueWithoutNotify(set.Handling);
    if (_acceleration) _acceleration->SetValueWithoutNotify(set.Acceleration);
}
