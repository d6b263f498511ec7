#pragma once
// A button that tells a single tap from a double tap (the reset button). One
// tap is reported as 0 once the interval has passed without another; a
// second tap within it reports 1 at once and locks the button for the
// interval.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class MultipleClickButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;  // the button on this object when not set
    float _interval = 0.5f;                      // seconds
    int _maxClicksNumber = 2;
    /// The tap count minus one: 0 single, 1 double.
    engine::Event<int> onClick;

    void Fields(engine::FieldList& field) override {
        field("_button", _button);
        field("_interval", _interval);
        field("_maxClicksNumber", _maxClicksNumber);
    }

    void OnClick();
    bool ClickUnavailable() const { return _clickUnavailable; }

protected:
    void Start() override;

private:
    engine::Routine Wait();
    engine::Routine Lock();
    void Finish();

    engine::RoutineId _waiting{};
    float _timer = 0.0f;
    int _clicksNumber = 0;
    bool _waitingStarted = false;
    bool _clickUnavailable = false;
};
