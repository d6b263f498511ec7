#pragma once
// The start counter: a ready header for a second, the digits 3, 2, 1, each
// paced by one run of its scale tween, then the start header for one more
// run while the race is already going.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "engine/ui/Image.h"

namespace engine::ui {
class Text;
}
namespace ZRTK::Tween {
class mv_TweenCurveScale;
}

class Countdown : public engine::Component {
public:
    static constexpr const char* READY_TEXT = "ui.race.ready.header";
    static constexpr const char* START_TEXT = "ui.race.start.header";
    static constexpr int LAST_DIGIT = 1;
    static constexpr float kReadySeconds = 1.0f;  // game time
    static constexpr float kDigitSeconds = 1.0f;  // without a tween

    engine::Handle<engine::ui::Text> _countdownLabel;
    engine::Handle<engine::ui::Image> _backCountdown;
    engine::Handle<ZRTK::Tween::mv_TweenCurveScale> _tween;

    void Fields(engine::FieldList& field) override;

    void StartCounter(int startNumber, std::function<void()> onComplete);
    void Stop();
    /// The digit or header shown now, for tests.
    int Counter() const { return _counter; }

protected:
    void Awake() override;

private:
    engine::Routine CountingDown();
    engine::Routine Pace();
    void StartDigit();
    void OnDigitFinish();
    void OnStartFinish();
    void Enable(bool on);

    engine::RoutineId _process, pace_;
    std::function<void()> _onComplete;
    int _counter = 0;
    bool started_ = false;
    bool starting_ = false;
};
