#pragma once
// Shows a soft or hard amount just earned, for a few seconds.

#include "driving/ui/TimedPanel.h"
#include "engine/core/Handle.h"
#include "vehicle/catalogue/CurrencyType.h"

namespace engine::ui {
class Text;
}

namespace CheckPoints::GUI {

class Reward : public TimedPanel {
public:
    engine::Handle<engine::Object> _softContainer, _hardContainer;
    engine::Handle<engine::ui::Text> _softReward, _hardReward;

    void Fields(engine::FieldList& field) override;
    void Show(CurrencyType currency, int reward);
    void Hide() override;
};

}  // namespace CheckPoints::GUI
