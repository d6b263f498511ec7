#pragma once
// Shows, for a few seconds, the speed reached at a speed trap that was
// passed too slowly, in the chosen unit.

#include "driving/ui/TimedPanel.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace CheckPoints::GUI {

class SpeedFail : public TimedPanel {
public:
    static constexpr const char* KM_HOUR_KEY = "ui.hud.kmh";
    static constexpr const char* MILE_HOUR_KEY = "ui.hud.mph";

    engine::Handle<engine::ui::Text> _result;

    void Fields(engine::FieldList& field) override;
    void Show(int value);
};

/// Shows for a few seconds that a jump was too short.
class JumpFail : public TimedPanel {
public:
    void Show() { ShowTimed(); }
};

}  // namespace CheckPoints::GUI
