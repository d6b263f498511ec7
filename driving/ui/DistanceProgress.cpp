/*
 * Shows or hides the panel by switching its object on and off, and writes the running distance as
 * rich text; a missing text handle skips only the writing.
 */
#include "driving/ui/DistanceProgress.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"

namespace CheckPoints::GUI {

void DistanceProgress::Fields(engine::FieldList& field) {
    field("_distance", _distance);
}

void DistanceProgress::Show() {
    // Reset before the panel appears, so the last run's distance does not flash up.
    if (_distance) _distance->SetText(START_DISTANCE);
    GetObject().SetActive(true);
}

void DistanceProgress::Hide() {
    GetObject().SetActive(false);
}

void DistanceProgress::SetDistance(int value, const std::string& text,
                                   const std::string& textColor) {
    if (!_distance) return;
    _distance->SetText("<color=" + textColor + ">" + mv_Localization::GetLocalizedText(text) +
                       "</color> " + std::to_string(value) + "m");
}

}  // namespace CheckPoints::GUI
