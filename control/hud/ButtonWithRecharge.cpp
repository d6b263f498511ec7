/*
 * Runs a press through a cycle: OnClick locks the button and starts ActivePhase, which hands over
 * to Recharge, which unlocks it. Each routine's id is kept while it runs, so Restore can cut the
 * cycle at either stage.
 */
#include "control/hud/ButtonWithRecharge.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void ButtonWithRecharge::Fields(engine::FieldList& field) {
    field("_button", _button);
    field("_slider", _slider);
    field("_enabled", _enabled);
    field("_disabled", _disabled);
    field("_duration", _duration);
    field("_reloadTime", _reloadTime);
}

// Stores progress per second, so the default 6 s adds 1/6 each second.
void ButtonWithRecharge::Awake() {
    // A recharge of no time is over in its first frame.
    _reloadingCoeff = _reloadTime > 0.0f ? 1.0f / _reloadTime : 1e9f;
}

void ButtonWithRecharge::Start() {
    if (!_button) _button = GetObject().GetComponent<engine::ui::Button>();
    if (_button) _button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void ButtonWithRecharge::OnClick() {
    // OnClick is public, so a call during the cycle is refused here and cannot start a second one.
    if (!_button || !_button->IsInteractable()) return;
    _button->SetInteractable(false);
    if (_slider) _slider->SetValue(0.0f);
    _waiting = StartRoutine(ActivePhase());
}

void ButtonWithRecharge::SetState(bool on) {
    onStateChange.Raise(on);
    if (_enabled) _enabled->GetObject().SetActive(on);
    if (_disabled) _disabled->GetObject().SetActive(!on);
}

engine::Routine ButtonWithRecharge::ActivePhase() {
    SetState(true);
    co_await engine::Seconds{_duration};
    SetState(false);
    // Forget this routine before the next one starts, so that Restore stops just the stage still
    // running.
    _waiting = {};
    _reloading = StartRoutine(Recharge());
}

engine::Routine ButtonWithRecharge::Recharge() {
    float p = 0.0f;
    while (p < 1.0f) {
        p += engine::Time::deltaTime * _reloadingCoeff;
        if (_slider) _slider->SetValue(p);
        co_await engine::NextFrame{};
    }
    _reloading = {};
    if (_button) _button->SetInteractable(true);
}

void ButtonWithRecharge::Restore() {
    if (_waiting) StopRoutine(_waiting);
    if (_reloading) StopRoutine(_reloading);
    _waiting = _reloading = {};
    // Raised even when the state is already off, so listeners must accept a repeated false.
    SetState(false);
    if (_slider) _slider->SetValue(1.0f);
    if (_button) _button->SetInteractable(true);
}
