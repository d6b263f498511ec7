/*
 * Counts a race down on one label. StartCounter activates the panel and starts a routine that
 * shows the ready header; after it, the end of each digit, told by the tween's finish event or by
 * a timed routine, brings on the next. After the last digit the start header goes up, the
 * completion handler runs, and one more run ends with the panel hidden.
 */
#include "driving/ui/race/Countdown.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"
#include "framework/tween/Tweens.h"

void Countdown::Fields(engine::FieldList& field) {
    field("_countdownLabel", _countdownLabel);
    field("_backCountdown", _backCountdown);
    field("_tween", _tween);
}

void Countdown::Awake() {
    // Enable(true) may itself bring Awake about; hiding then would undo the start, so the flag
    // holds it off.
    if (!starting_) Enable(false);
}

void Countdown::Enable(bool on) {
    if (_countdownLabel) _countdownLabel->GetObject().SetActive(on);
    if (_backCountdown) _backCountdown->GetObject().SetActive(on);
    GetObject().SetActive(on);
}

void Countdown::StartCounter(int startNumber, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _counter = startNumber;
    started_ = false;
    starting_ = true;  // creation may run inside this activation
    Enable(true);
    starting_ = false;
    StopAllRoutines();
    _process = StartRoutine(CountingDown());
}

engine::Routine Countdown::CountingDown() {
    if (_countdownLabel) _countdownLabel->SetText(mv_Localization::GetLocalizedText(READY_TEXT));
    co_await engine::Seconds{kReadySeconds};
    if (_countdownLabel) _countdownLabel->SetText(std::to_string(_counter));
    StartDigit();
}

// One digit: the tween's run, or a second without one.
void Countdown::StartDigit() {
    if (_tween) {
        // Cleared first, or each digit would leave one more subscriber and a single finish would
        // step the counter several times.
        _tween->FinishEvent().Clear();
        _tween->FinishEvent().Subscribe(*this, [this] {
            if (started_)
                OnStartFinish();
            else
                OnDigitFinish();
        });
        _tween->StartTween();
        return;
    }
    pace_ = StartRoutine(Pace());
}

engine::Routine Countdown::Pace() {
    co_await engine::Seconds{kDigitSeconds};
    if (started_)
        OnStartFinish();
    else
        OnDigitFinish();
}

void Countdown::OnDigitFinish() {
    // From 3, the first two ends show 2 and 1; the third shows the start header.
    if (_counter == LAST_DIGIT) {
        started_ = true;
        if (_countdownLabel)
            _countdownLabel->SetText(mv_Localization::GetLocalizedText(START_TEXT));
        // Copied, so the handler may start the counter anew without destroying the function it is
        // running in.
        auto go = _onComplete;
        StartDigit();
        if (go) go();
        return;
    }
    --_counter;
    if (_countdownLabel) _countdownLabel->SetText(std::to_string(_counter));
    StartDigit();
}

void Countdown::OnStartFinish() {
    if (_tween) _tween->FinishEvent().Clear();
    Enable(false);
}

void Countdown::Stop() {
    StopAllRoutines();
    if (_tween) _tween->FinishEvent().Clear();
    Enable(false);
}
