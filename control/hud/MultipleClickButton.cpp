/*
 * Taps are counted in a series: a further tap restarts the wait, and Finish reports the count when
 * a wait runs out or the maximum is reached.
 */
#include "control/hud/MultipleClickButton.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

void MultipleClickButton::Start() {
    if (!_button) _button = GetObject().GetComponent<engine::ui::Button>();
    if (_button) _button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void MultipleClickButton::OnClick() {
    if (_clickUnavailable) return;
    if (_waitingStarted) {
        StopRoutine(_waiting);
        _waitingStarted = false;
        ++_clicksNumber;
    }
    // With a maximum of 2, the first tap compares 2 with 0 + 1 and waits; the second has raised
    // the count to 1, so it finishes here.
    if (_maxClicksNumber == _clicksNumber + 1) {
        Finish();
        StartRoutine(Lock());
    } else {
        _waiting = StartRoutine(Wait());
    }
}

engine::Routine MultipleClickButton::Wait() {
    _timer = 0.0f;
    _waitingStarted = true;
    while (true) {
        if (!(_timer < _interval)) {
            Finish();
            co_return;
        }
        _timer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
}

engine::Routine MultipleClickButton::Lock() {
    _clickUnavailable = true;
    co_await engine::Seconds{_interval};
    _clickUnavailable = false;
}

void MultipleClickButton::Finish() {
    // Copied and reset before the event goes out, so a new series starts from zero.
    const int clicks = _clicksNumber;
    _clicksNumber = 0;
    _waitingStarted = false;
    onClick.Raise(clicks);
}
