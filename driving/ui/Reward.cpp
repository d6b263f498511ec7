/*
 * Writes the earned amount into the label of its currency, switches that currency's container on
 * and the other off, and leaves the hiding to the timed panel's clock.
 */
#include "driving/ui/Reward.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace CheckPoints::GUI {

void Reward::Fields(engine::FieldList& field) {
    TimedPanel::Fields(field);
    field("_softContainer", _softContainer);
    field("_hardContainer", _hardContainer);
    field("_softReward", _softReward);
    field("_hardReward", _hardReward);
}

void Reward::Show(CurrencyType currency, int reward) {
    const bool hard = currency == CurrencyType::Hard, soft = currency == CurrencyType::Soft;
    if (hard && _hardReward) _hardReward->SetText(std::to_string(reward));
    if (soft && _softReward) _softReward->SetText(std::to_string(reward));
    if (_hardContainer) _hardContainer->SetActive(hard);
    if (_softContainer) _softContainer->SetActive(soft);
    ShowTimed();
}

// The base's update reaches this override when the time is up, so both containers go off on a
// timed end too.
void Reward::Hide() {
    TimedPanel::Hide();
    if (_softContainer) _softContainer->SetActive(false);
    if (_hardContainer) _hardContainer->SetActive(false);
}

}  // namespace CheckPoints::GUI
