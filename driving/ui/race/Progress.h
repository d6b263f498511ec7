#pragma once
// The career progress bar shown when a checkpoint is completed: the new
// level at once behind, the bar moving up to it, then hidden.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class Progress : public engine::Component {
public:
    static constexpr const char* CAREER_PROGRESS = "ui.window.pause.career";
    static constexpr float MOVE_COEFF = 0.05f;  // bar units per second

    engine::Handle<engine::ui::Slider> _background, _foreground;
    engine::Handle<engine::ui::Text> _value;
    float _delay = 0.5f;         // game seconds before the bar moves
    float _disableDelay = 1.5f;  // game seconds before it hides

    void Fields(engine::FieldList& field) override;
    void Show(float total, float before, float after);
    void Hide();
    bool MovingNow() const { return _movingNow; }

private:
    engine::Routine Moving(float before, float after);

    engine::RoutineId _moving;
    bool _movingNow = false;
};
