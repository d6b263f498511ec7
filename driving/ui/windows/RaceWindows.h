#pragma once
// The two windows a race opens itself: the finish banner shown for a second
// after a win, and the question after a lost race, whose yes retries and
// whose no (the no button or the back key) ends the race as lost. Each is
// one object of the driving scene's interface, shown and hidden in place.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Button;
}

class FinishWindow : public engine::Component {
public:
    static void Show();
    static void Hide();
    static bool IsShown();
};

class RestartQuestionWindow : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _yesButton, _noButton;

    void Fields(engine::FieldList& field) override;

    /// Asks; exactly one of the two handlers runs, once.
    static void ShowWindow(std::function<void()> onYes, std::function<void()> onNo);
    static bool IsShown();

    void OnYes();
    void OnNo();

protected:
    void Awake() override;
    void Update() override;

private:
    void Answer(bool yes);
    std::function<void()> onYes_, onNo_;
};
