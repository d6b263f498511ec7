/*
 * Shows career progress: Show sets the text and both bars, then starts a routine that waits, moves
 * the front bar up to the new value, waits again and hides the object.
 */
#include "driving/ui/race/Progress.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/mv_Localization.h"

void Progress::Fields(engine::FieldList& field) {
    field("_background", _background);
    field("_foreground", _foreground);
    field("_value", _value);
    field("_delay", _delay);
    field("_disableDelay", _disableDelay);
}

void Progress::Show(float total, float before, float after) {
    if (_background) _background->value = after;
    if (_foreground) _foreground->value = before;
    if (_value) {
        const std::string format = mv_Localization::GetLocalizedText(CAREER_PROGRESS);
        try {
            // The localized text is parsed as a format at run time and throws when malformed; it
            // is then shown as it stands.
            _value->SetText(fmt::format(fmt::runtime(format), total));
        } catch (const fmt::format_error&) {
            _value->SetText(format);
        }
    }
    GetObject().SetActive(true);
    // Without this an earlier routine would go on writing the bar and hide the panel too soon.
    if (_moving) StopRoutine(_moving);
    _moving = StartRoutine(Moving(before, after));
}

void Progress::Hide() {
    GetObject().SetActive(false);
}

engine::Routine Progress::Moving(float before, float after) {
    _movingNow = true;
    co_await engine::Seconds{_delay};
    for (float value = before; value < after; value += engine::Time::deltaTime * MOVE_COEFF) {
        if (_foreground) _foreground->value = value;
        co_await engine::NextFrame{};
    }
    // The loop ends without showing the exact end value, and does not run at all when after is not
    // above before.
    if (_foreground) _foreground->value = after;
    co_await engine::Seconds{_disableDelay};
    _movingNow = false;
    _moving = {};
    Hide();
}
