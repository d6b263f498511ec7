#pragma once
// A panel that hides itself a few seconds of game time after it is shown.
// Showing it again starts the time again, so a second showing is never cut
// short by the first one's timer.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace CheckPoints::GUI {

class TimedPanel : public engine::Component {
public:
    float _showDuration = 2.5f;  // seconds of game time

    void Fields(engine::FieldList& field) override { field("_showDuration", _showDuration); }
    virtual void Hide();
    bool IsShown() const;

protected:
    /// Activates the panel and starts its time.
    void ShowTimed();
    void Update() override;

private:
    float hideAt_ = 0.0f;
};

}  // namespace CheckPoints::GUI
