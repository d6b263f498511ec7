#pragma once
// The start-up progress bar: a slider that glides to each step's number as the
// step starts, under a title "{value}/{max}". Each glide takes the current
// value divided by the new one in seconds, so at most one second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace startup {

class StartupBar : public engine::Component {
public:
    engine::Handle<engine::ui::Text> _titleLabel;
    engine::Handle<engine::ui::Slider> _progressSlider;

    void Fields(engine::FieldList& field) override {
        field("_titleLabel", _titleLabel);
        field("_progressSlider", _progressSlider);
    }

    /// Minimum `min`, maximum `max`, value `min`.
    void Setup(int min, int max);
    /// Title "value/max"; the running glide stops where it stands and a new one
    /// heads for `value`.
    void Process(int value);
    bool IsPlaying() const;
    void Kill();

    static std::string Title(int value, float max);

private:
    void OnDestroy() override { Kill(); }

    engine::Tween _sequence;
};

}  // namespace startup
