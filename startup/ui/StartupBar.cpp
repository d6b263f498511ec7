/*
 * Moves a slider with one tween at a time: Setup sets the range, and Process replaces the running
 * tween with one that starts at the slider's present value. The tween's callbacks hold their own
 * slider handle and check it before use, so they never touch the component itself.
 */
#include "startup/ui/StartupBar.h"

#include <fmt/format.h>

#include <cmath>

namespace startup {

std::string StartupBar::Title(int value, float max) {
    // The slider's float maximum is rounded to a whole number: 3 and 12.0 give `3/12`.
    return fmt::format("{}/{}", value, std::lround(max));
}

void StartupBar::Setup(int min, int max) {
    if (!_progressSlider) return;
    _progressSlider->minValue = static_cast<float>(min);
    _progressSlider->maxValue = static_cast<float>(max);
    _progressSlider->SetValueWithoutNotify(static_cast<float>(min));
}

void StartupBar::Process(int value) {
    if (!_progressSlider) return;
    if (_titleLabel) _titleLabel->SetText(Title(value, _progressSlider->maxValue));
    // The old tween is stopped first, so that two tweens never drive the slider together.
    Kill();
    float current = _progressSlider->value;
    // From 3 to 4 the glide takes 3 / 4 = 0.75 s; from 0 to 1 it takes 0 s. The test on `value`
    // avoids dividing by zero.
    float seconds = value > 0 ? current / static_cast<float>(value) : 0.0f;
    engine::Handle<engine::ui::Slider> slider = _progressSlider;
    _sequence = engine::Tween::To<float>([slider] { return slider ? slider->value : 0.0f; },
                                         [slider](float v) {
                                             if (slider) slider->SetValueWithoutNotify(v);
                                         },
                                         static_cast<float>(value), seconds)
                    .SetEase(engine::Ease::OutQuad)
                    .SetClock(engine::TweenClock::Real)
                    .LinkTo([slider] { return static_cast<bool>(slider); });
}

bool StartupBar::IsPlaying() const {
    return _sequence && _sequence.IsPlaying();
}

void StartupBar::Kill() {
    if (_sequence) _sequence.Kill();
    _sequence = {};
}

}  // namespace startup
