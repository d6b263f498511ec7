/*
 * Puts the given number and a localized unit in the label, then starts the panel's timed showing.
 */
#include "driving/ui/SpeedFail.h"

#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"
#include "framework/settings/Settings.h"
#include "framework/settings/SettingsController.h"

namespace CheckPoints::GUI {

void SpeedFail::Fields(engine::FieldList& field) {
    TimedPanel::Fields(field);
    field("_result", _result);
}

void SpeedFail::Show(int value) {
    // The setting picks the suffix alone: value is printed as it comes, so it must already be in
    // that unit.
    const bool miles = SettingsController::Units().CurrentUnits ==
                       OptionSettings::SettingUnits::MeasurementSystem::Mile;
    if (_result)
        _result->SetText(std::to_string(value) + " " +
                         mv_Localization::GetLocalizedText(miles ? MILE_HOUR_KEY : KM_HOUR_KEY));
    ShowTimed();
}

}  // namespace CheckPoints::GUI
