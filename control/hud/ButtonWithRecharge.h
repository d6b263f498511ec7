#pragma once
// A button that switches a state on for a while when pressed, then recharges
// before it can be pressed again; the slider shows the recharge. The boost
// button is one.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class ButtonWithRecharge : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Slider> _slider;   // recharge progress 0..1
    engine::Handle<engine::ui::Image> _enabled;   // shown while the state is on
    engine::Handle<engine::ui::Image> _disabled;  // shown while it is off
    float _duration = 3.0f;                       // seconds on after a press
    float _reloadTime = 6.0f;                     // seconds of recharge after that
    /// True when the state goes on, false when it goes off.
    engine::Event<bool> onStateChange;

    void Fields(engine::FieldList& field) override;

    void OnClick();
    /// Ends the state and any recharge at once; the button is ready again.
    void Restore();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ActivePhase();
    engine::Routine Recharge();
    void SetState(bool on);

    engine::RoutineId _waiting{}, _reloading{};
    float _reloadingCoeff = 1.0f;
};
