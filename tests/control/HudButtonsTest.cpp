/*
 * Drives the on-screen buttons through real clicks and hand-stepped frames, and checks what they
 * report and show. Frames last 0.02 s by default, so a frame count stands for a time: 50 frames
 * make a second. The tests subscribe a lambda to the control's event and collect what it sends,
 * then compare the list with the clicks made so far. One frame is run after set-up and before the
 * first click, so that the components have started by then.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "control/hud/BoostButton.h"
#include "control/hud/ButtonWithRecharge.h"
#include "control/hud/MobileButtonsPanel.h"
#include "control/hud/MultipleClickButton.h"
#include "driving/race/RaceController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

class HudButtonsTest : public SceneFixture {};

// A race that is only ever prepared, started and left.
class StillRace : public Race::RaceController {
public:
    glm::vec3 MyOffset() const override { return glm::vec3(0.0f); }
};

TEST_F(HudButtonsTest, SingleTapIsReportedLateDoubleTapAtOnceThenLocked) {
    engine::Object* object = world.CreateObject("Reset");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* taps = object->AddComponent<MultipleClickButton>();
    std::vector<std::pair<int, int>> reported;  // (frame, taps - 1)
    // Captured by reference, so a report carries the number of the frame in which it arrives; the
    // loop below uses this same variable as its counter.
    int frame = 0;
    taps->onClick.Subscribe([&](int n) { reported.emplace_back(frame, n); });
    Frame();

    // Clicked while the counter is 0, so the frame stored with the report is also the number of
    // frames waited.
    button->Click();
    for (frame = 1; frame <= 30; ++frame)
        Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].second, 0);
    EXPECT_NEAR(reported[0].first, 25, 1);  // 0.5 s of 0.02 s frames after the tap

    // Emptied so that the sizes below count the reports of this second round alone.
    reported.clear();
    button->Click();
    Frames(5);
    button->Click();  // second tap: reported at once
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].second, 1);
    button->Click();  // third tap: locked out
    // 0.8 s, longer than the 0.5 s wait: a late single-tap report would have arrived by now, and
    // the lock is over.
    Frames(40);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FALSE(taps->ClickUnavailable());
}

TEST_F(HudButtonsTest, RechargeButtonRunsItsPhasesAndRestoresAtOnce) {
    engine::Object* object = world.CreateObject("Boost");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* slider = world.CreateObject("Slider", object)->AddComponent<engine::ui::Slider>();
    auto* boost = object->AddComponent<ButtonWithRecharge>();
    boost->_button = button;
    boost->_slider = slider;
    boost->_duration = 1.0f;  // the recharge keeps its default of 6 s
    std::vector<bool> states;
    boost->onStateChange.Subscribe([&](bool on) { states.push_back(on); });
    Frame();

    button->Click();
    // Checked before a frame is run: the state is sent from within the click itself.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_FALSE(button->IsInteractable());
    boost->OnClick();  // pressed again while on: nothing
    EXPECT_EQ(states.size(), 1u);
    // The 1 s phase takes 50 frames; the extra one keeps rounding in the summed time from deciding
    // the result.
    Frames(51);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // 150 frames are 3 s of the 6 s recharge, so the slider, which fills from 0 to 1, stands near
    // 0.5.
    Frames(150);  // halfway through the recharge
    EXPECT_NEAR(slider->value, 0.5f, 0.01f);
    EXPECT_FALSE(button->IsInteractable());
    // With the 150 before, 302 frames have passed against the 300 that 6 s need.
    Frames(152);
    EXPECT_TRUE(button->IsInteractable());

    button->Click();
    Frames(10);
    // Called 0.2 s into the 1 s phase, so it has to send the off state, fill the slider and free
    // the button itself.
    boost->Restore();
    EXPECT_EQ(states.back(), false);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_TRUE(button->IsInteractable());
    Frames(100);  // the stopped phases do not come back
    // Two clicks, each with one on and one off. A phase still running after the restore would add
    // a fifth entry.
    EXPECT_EQ(states.size(), 4u);
}

TEST_F(HudButtonsTest, BoostButtonStepsAsideWhileARaceIsPrepared) {
    engine::Object* object = world.CreateObject("Boost");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* slider = world.CreateObject("Slider", object)->AddComponent<engine::ui::Slider>();
    auto* boost = object->AddComponent<BoostButton>();
    boost->_button = button;
    boost->_slider = slider;
    boost->_duration = 3.0f;
    std::vector<bool> states;
    boost->onStateChange.Subscribe([&](bool on) { states.push_back(on); });
    Frame();
    button->Click();
    Frames(10);  // mid-boost

    StillRace race;
    auto& events = Race::RaceController::Events();
    // The event is raised by hand with a race that never runs; the button hears it through the
    // shared race events.
    events.OnPrepare(race);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));  // the boost ends at once
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(object->ActiveSelf());
    events.OnStart(race);
    EXPECT_TRUE(object->ActiveSelf());
    events.OnPrepare(race);
    // Leaving a prepared race brings the button back just as starting it does, so a cancelled race
    // cannot leave it hidden.
    events.OnLeave(race);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(HudButtonsTest, ExtraButtonsPanelSlidesOpenAndShutAtItsSpeed) {
    engine::Object* object = world.CreateObject("Panel");
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    // Neither the shut nor the open height, so the check after the first frame proves that the
    // panel moved itself to its place.
    rect->anchoredPosition.y = -50.0f;
    auto* open = world.CreateObject("Open", object)->AddComponent<engine::ui::Button>();
    auto* close = world.CreateObject("Close", object)->AddComponent<engine::ui::Button>();
    auto* panel = object->AddComponent<Tovr::MobileButtonsPanel>();
    panel->CloseY = panel->TargetY = 0.0f;
    panel->OpenY = 200.0f;
    panel->OpenButton = open;
    panel->CloseButton = close;
    Frame();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f) << "placed shut at start";
    EXPECT_TRUE(open->GetObject().ActiveSelf());
    EXPECT_FALSE(close->GetObject().ActiveSelf());

    open->Click();
    EXPECT_FALSE(open->GetObject().ActiveSelf());
    EXPECT_TRUE(close->GetObject().ActiveSelf());
    Frame();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 20.0f);  // 1000 a second, 0.02 s
    // The remaining 180 units need 9 frames at 20 a frame; the rest show that the panel stops at
    // 200 instead of running past it.
    Frames(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 200.0f);

    close->Click();
    EXPECT_TRUE(open->GetObject().ActiveSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
}

}  // namespace
