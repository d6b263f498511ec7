/*
 * Feeds hand-built events to Input and checks what the game would read back. The rhythm is the
 * same throughout: Handle or a SetVirtual call queues changes, Update closes the frame, and only
 * then are the queries checked. Whatever arrives between two Updates belongs to one frame, which
 * is why several tests put a press and its release there on purpose. Most tests use the default
 * bindings; the mouse tests parse small tables of their own.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::TouchPhase;
using Type = InputEvent::Type;

namespace {

// The smoothed values expected below rest on this length: 3 units a second for 0.1 s is a change
// of 0.3 per Update. Another length would need new numbers in the key axis table.
constexpr float kFrame = 0.1f;  // seconds; the default axes move 3 units a second

// Like the other builders here, sets only the fields its event type needs and leaves the rest at
// the InputEvent defaults.
InputEvent KeyEvent(Key key, bool down) {
    InputEvent e;
    e.type = down ? Type::KeyDown : Type::KeyUp;
    e.key = key;
    return e;
}

InputEvent PadButton(int pad, GamepadButton button, bool down) {
    InputEvent e;
    e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
    e.gamepad = pad;
    e.button = button;
    return e;
}

InputEvent PadAxis(int pad, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = Type::GamepadAxisMotion;
    e.gamepad = pad;
    e.axis = axis;
    e.value = value;
    return e;
}

InputEvent Pad(int pad, bool added) {
    InputEvent e;
    e.type = added ? Type::GamepadAdded : Type::GamepadRemoved;
    e.gamepad = pad;
    return e;
}

// Takes the event type itself rather than a flag, since a finger has three: down, move and up. The
// id ties the events of one finger together.
InputEvent Finger(Type type, int64_t id, float x, float y) {
    InputEvent e;
    e.type = type;
    e.finger = id;
    e.x = x, e.y = y;
    return e;
}

// For events that carry nothing but their type, and as a start for mouse events whose fields the
// test then fills in.
InputEvent Plain(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Space is bound to HandBrake by default, so the first three steps compare the raw key with the
// named input it drives.
TEST(InputTest, KeysAndNamedButtonsHaveOneFrameEdges) {
    Input input;
    input.Handle(KeyEvent(Key::Space, true));
    input.Update(kFrame);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetButtonDown("HandBrake"));
    EXPECT_TRUE(input.GetButton("HandBrake"));

    input.Handle(KeyEvent(Key::Space, true));  // a repeat changes nothing
    input.Update(kFrame);
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetButtonDown("HandBrake"));
    EXPECT_TRUE(input.GetButton("HandBrake"));

    input.Handle(KeyEvent(Key::Space, false));
    input.Update(kFrame);
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_TRUE(input.GetButtonUp("HandBrake"));
    EXPECT_FALSE(input.GetButton("HandBrake"));

    // Pressed and released between two frames: seen once as down and up.
    input.Handle(KeyEvent(Key('e'), true));
    input.Handle(KeyEvent(Key('e'), false));
    input.Update(kFrame);
    EXPECT_TRUE(input.GetButtonDown("NextGear"));
    EXPECT_TRUE(input.GetButtonUp("NextGear"));
    EXPECT_FALSE(input.GetButton("NextGear"));
    // No event comes before this Update, so the edges have to clear by themselves.
    input.Update(kFrame);
    EXPECT_FALSE(input.GetButtonDown("NextGear"));
    EXPECT_FALSE(input.GetButtonUp("NextGear"));

    // A second key of the same input, pressed while the first is held, is no new press.
    input.Handle(KeyEvent(Key::Up, true));
    // Closes the frame so that the press edge of Up is used up before the second key arrives. Then
    // 'w' goes down before Up is let go, so there is no moment with neither key held.
    input.Update(kFrame);
    input.Handle(KeyEvent(Key('w'), true));
    input.Handle(KeyEvent(Key::Up, false));
    input.Update(kFrame);
    EXPECT_FALSE(input.GetButtonDown("Vertical"));
    EXPECT_FALSE(input.GetButtonUp("Vertical"));
    EXPECT_TRUE(input.GetButton("Vertical"));
}

TEST(InputTest, KeyAxisRisesFallsAndSnapsThroughZero) {
    Input input;
    struct Step {
        const char* what;
        Key key;
        bool down;
        float raw, smoothed;
    };
    // Each row is one event and one Update, and starts from the state the row before left. The
    // smoothed value moves 0.3 towards raw: 0.3, 0.6, back to 0.3, up to 0.6, then 0.3 while both
    // keys cancel. When only left remains, raw is -1 against a value of +0.3; the snap drops that
    // to 0 first, so the row ends at -0.3 and not at 0. Rows that repeat a key state let time pass
    // without a real change.
    const Step steps[] = {
        {"right pressed", Key::Right, true, 1, 0.3f},
        {"held", Key::Right, true, 1, 0.6f},
        {"released", Key::Right, false, 0, 0.3f},
        {"right again", Key::Right, true, 1, 0.6f},
        {"left too: they cancel", Key::Left, true, 0, 0.3f},
        {"right let go: left snaps from 0", Key::Right, false, -1, -0.3f},
        {"left let go", Key::Left, false, 0, 0.0f},
        {"at rest", Key::Left, false, 0, 0.0f},
    };
    for (const Step& step : steps) {
        input.Handle(KeyEvent(step.key, step.down));
        input.Update(kFrame);
        EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), step.raw) << step.what;
        // An absolute tolerance, because repeated steps of 0.3 leave rounding errors that matter
        // most where the expected value is 0.
        EXPECT_NEAR(input.GetAxis("Horizontal"), step.smoothed, 1e-5) << step.what;
    }
}

TEST(InputTest, GamepadsComeAndGoAtAnyTime) {
    Input input;
    input.Update(kFrame);
    // Pad ids are arbitrary numbers, not positions: 7 is the first pad here.
    input.Handle(Pad(7, true));
    input.Handle(PadAxis(7, GamepadAxis::LeftX, 0.1f));  // inside the dead zone
    input.Update(kFrame);
    EXPECT_EQ(input.Gamepads(), std::vector<int>{7});
    EXPECT_EQ(input.GetAxis("Horizontal"), 0);

    // Sticks are not smoothed; past the dead zone the travel is rescaled to 0..1.
    input.Handle(PadAxis(7, GamepadAxis::LeftX, -0.595f));
    input.Update(kFrame);
    // Half travel fits a dead zone of 0.19: (0.595 - 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5. The
    // sign is kept, and the 0.1 sent earlier falls inside the zone.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-5);
    EXPECT_NEAR(input.GetAxisRaw("Horizontal"), -0.5f, 1e-5);

    // A second pad: each stick counts with its strongest pad; opposed triggers cancel.
    input.Handle(PadAxis(9, GamepadAxis::LeftX, 1.0f));
    input.Handle(PadAxis(9, GamepadAxis::TriggerRight, 1.0f));
    input.Handle(PadAxis(7, GamepadAxis::TriggerLeft, 1.0f));
    input.Handle(PadButton(9, GamepadButton::A, true));
    input.Update(kFrame);
    // Pad 9 never sent GamepadAdded; its first axis event is enough to get it listed.
    EXPECT_EQ(input.Gamepads(), (std::vector<int>{7, 9}));
    // The strongest pad wins by size: 1.0 from pad 9 against -0.5 from pad 7. Adding them would
    // have given 0.5.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
    // The triggers sit on different pads and still cancel: +1 from the right one on pad 9, -1 from
    // the left one on pad 7.
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(input.GetButtonDown("HandBrake"));
    EXPECT_TRUE(input.GetGamepadButton(9, GamepadButton::A));

    // Unplugged while held: its buttons come up and its sticks fall away.
    input.Handle(Pad(9, false));
    input.Update(kFrame);
    EXPECT_EQ(input.Gamepads(), std::vector<int>{7});
    EXPECT_TRUE(input.GetButtonUp("HandBrake"));
    // Pad 7 has sent nothing new. Its stick and left trigger are still held, so they show again
    // once pad 9 is gone: -0.5 here and -1 on Vertical.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-5);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), -1.0f);
    EXPECT_FALSE(input.GetGamepadButton(9, GamepadButton::A));
}

// Follows three fingers over four frames. A finger that lifts stays listed for one frame as Ended
// and is dropped by the next Update.
TEST(InputTest, SeveralFingersEachWithTheirPhases) {
    Input input;
    input.Handle(Finger(Type::FingerDown, 1, 10, 10));
    input.Handle(Finger(Type::FingerDown, 2, 500, 300));
    input.Update(kFrame);
    // Fatal, because the touches are indexed right after.
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);

    input.Handle(Finger(Type::FingerMove, 2, 520, 290));
    input.Handle(Finger(Type::FingerUp, 1, 10, 10));
    // A quick tap: down and up between two frames is seen touching, then ending.
    input.Handle(Finger(Type::FingerDown, 3, 50, 60));
    input.Handle(Finger(Type::FingerUp, 3, 50, 60));
    input.Update(kFrame);
    ASSERT_NE(input.FindTouch(2), nullptr);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Moved);
    // The movement since the last frame: 520 - 500 = 20 and 290 - 300 = -10.
    EXPECT_EQ(input.FindTouch(2)->delta, glm::vec2(20, -10));
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    // Finger 3 is already up, but its end waits for the next Update; otherwise a game that polls
    // once a frame would never see it touch.
    EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Began);

    // With no new events, finger 1 disappears, finger 2 turns Stationary with a zero delta, and
    // finger 3 gets its postponed end.
    input.Update(kFrame);
    EXPECT_EQ(input.FindTouch(1), nullptr);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(2)->delta, glm::vec2(0, 0));
    EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Ended);
    input.Update(kFrame);
    // Finger 2 is the one left, since it was never lifted.
    EXPECT_EQ(input.Touches().size(), 1u);
}

// Holds something on each kind of source, then sends only the loss event. No release follows, so
// whatever still reads as held afterwards would stay stuck.
TEST(InputTest, LosingFocusReleasesEverything) {
    for (Type loss : {Type::FocusLost, Type::Suspend}) {
        // A new Input for each kind of loss, so the second round does not start from the first
        // one's state.
        Input input;
        input.Handle(KeyEvent(Key::Up, true));
        input.Handle(PadButton(1, GamepadButton::A, true));
        input.Handle(PadAxis(1, GamepadAxis::LeftX, 1));
        input.Handle(Finger(Type::FingerDown, 4, 1, 1));
        input.SetVirtualButton("Boost", true);
        input.SetVirtualAxis("Pitch", 1);
        InputEvent press;
        press.type = Type::MouseDown;
        press.mouseButton = 1;
        input.Handle(press);
        input.Update(kFrame);
        // Without a press seen in this frame, the release edges checked below would prove nothing.
        ASSERT_TRUE(input.GetButton("Vertical"));

        input.Handle(Plain(loss));
        input.Update(kFrame);
        EXPECT_FALSE(input.Focused());
        EXPECT_TRUE(input.GetButtonUp("Vertical"));
        EXPECT_TRUE(input.GetButtonUp("HandBrake"));
        EXPECT_TRUE(input.GetButtonUp("Boost"));
        // The stick and the virtual axis were left at 1 and nobody moves them back, so the loss
        // itself has to clear them.
        for (const char* axis : {"Vertical", "Horizontal", "Pitch"}) {
            EXPECT_EQ(input.GetAxis(axis), 0) << axis;
        }
        EXPECT_FALSE(input.GetKey(Key::Up));
        EXPECT_FALSE(input.GetMouseButton(1));
        // The finger is reported as Ended for a frame instead of vanishing, so code that follows a
        // touch gets to see it finish.
        EXPECT_EQ(input.FindTouch(4)->phase, TouchPhase::Ended);
        input.Handle(Plain(Type::FocusGained));
        input.Update(kFrame);
        EXPECT_TRUE(input.Focused());
        EXPECT_TRUE(input.Touches().empty());
    }
}

TEST(InputTest, VirtualInputsActLikeADevice) {
    Input input;
    // A key would have reached only 0.3 after one frame; a virtual axis gives its full value in
    // the first. Away from zero it also counts as a button press.
    input.SetVirtualAxis("Vertical", 0.8f);
    input.Update(kFrame);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.8f);  // as a stick: at once
    EXPECT_TRUE(input.GetButtonDown("Vertical"));
    // Out of range on purpose: 5 has to read as 1.
    input.SetVirtualAxis("Vertical", 5);
    input.Update(kFrame);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1);
    input.ClearVirtualAxis("Vertical");
    input.Update(kFrame);
    EXPECT_EQ(input.GetAxis("Vertical"), 0);

    // Both calls fall before one Update, and as with a quick key tap both edges show in the same
    // frame.
    input.SetVirtualButton("ChangeView", true);
    input.SetVirtualButton("ChangeView", false);
    input.Update(kFrame);
    EXPECT_TRUE(input.GetButtonDown("ChangeView"));
    EXPECT_TRUE(input.GetButtonUp("ChangeView"));

    // A virtual button held while the key is also held is one press.
    input.Handle(KeyEvent(Key::Space, true));
    input.SetVirtualButton("HandBrake", true);
    input.Update(kFrame);
    input.Handle(KeyEvent(Key::Space, false));
    // The key is up but the virtual button still holds the input, so no release edge may appear
    // yet.
    input.Update(kFrame);
    EXPECT_TRUE(input.GetButton("HandBrake"));
    EXPECT_FALSE(input.GetButtonUp("HandBrake"));
}

TEST(InputTest, UnknownNamesReadAsNothingAndAreLoggedOnce) {
    Input input;
    // Stands before the first unknown name is used, so the one message lands in the capture.
    engine::LogCapture log;
    EXPECT_EQ(input.GetAxis("Throttle"), 0);
    EXPECT_FALSE(input.GetButton("Throttle"));
    input.SetVirtualButton("Throttle", true);
    // First and last position are the same only if the name occurs at most once, although three
    // different calls used it. An empty log would pass as well, with npos on both sides, so the
    // next line is needed to prove there was a message.
    EXPECT_EQ(log.Text().find("Throttle"), log.Text().rfind("Throttle"));
    EXPECT_TRUE(log.Contains("Throttle"));
}

TEST(InputTest, MouseButtonsPositionAndWheel) {
    // A table with a single input replaces the default one, so Drag can be driven by mouse button
    // 1 alone.
    Input input({engine::BindingTable::Parse(R"({"inputs": [{"name": "Drag", "mouse": [1]}]})")});
    InputEvent move = Plain(Type::MouseMove);
    move.x = 100, move.y = 50;
    input.Handle(move);
    input.Update(kFrame);
    InputEvent press = Plain(Type::MouseDown);
    // The press carries its own position, and no move event follows; MousePosition must still
    // become (110, 40).
    press.mouseButton = 1, press.x = 110, press.y = 40;
    input.Handle(press);
    InputEvent wheel = Plain(Type::MouseWheel);
    wheel.wheel = 2;
    input.Handle(wheel);
    input.Update(kFrame);
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_TRUE(input.GetButtonDown("Drag"));
    EXPECT_EQ(input.MousePosition(), glm::vec2(110, 40));
    EXPECT_EQ(input.MouseWheel(), 2);
    // Wheel and delta count for one frame only, so an Update without events brings both back to
    // zero.
    input.Update(kFrame);
    EXPECT_EQ(input.MouseWheel(), 0);
    EXPECT_EQ(input.MouseDelta(), glm::vec2(0, 0));
}

}  // namespace

// Mouse buttons differ from keys here. A key tapped within a frame gives both edges at once and
// does not read as held; a mouse click reads as held for one frame and its release moves to the
// next. The empty table shows that reading a button by number needs no binding.
TEST(InputTest, AClickInsideOneFrameIsSeenHeldForAFrame) {
    Input input({engine::BindingTable::Parse(R"({"inputs": []})")});
    InputEvent press = Plain(Type::MouseDown), release = Plain(Type::MouseUp);
    press.mouseButton = release.mouseButton = 1;
    // A slow frame: the button goes down and up before the next one.
    input.Handle(press);
    input.Handle(release);
    input.Update(kFrame);
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButtonUp(1));
    // The stored release takes effect here, without a new event.
    input.Update(kFrame);
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    input.Update(kFrame);
    EXPECT_FALSE(input.GetMouseButtonUp(1));
    // A press that a frame has seen lets go at once.
    input.Handle(press);
    // This frame sees the press, so the release that follows has nothing to wait for. Without it
    // the case would be the same as the one above.
    input.Update(kFrame);
    input.Handle(release);
    input.Update(kFrame);
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
}

// SwitchLights and SwitchRadio share DpadUp, and the right stick button decides which of them gets
// it. Plain input and chord must never both fire from one press.
TEST(InputTest, PadChordTakesItsButtonFromThePlainInput) {
    Input input;
    input.Handle(Pad(3, true));
    input.Handle(PadButton(3, GamepadButton::DpadUp, true));
    input.Update(kFrame);
    EXPECT_TRUE(input.GetButtonDown("SwitchLights"));
    EXPECT_FALSE(input.GetButton("SwitchRadio"));
    // Let go first, so that the next DpadUp is a fresh press with an edge of its own.
    input.Handle(PadButton(3, GamepadButton::DpadUp, false));
    input.Update(kFrame);

    // With the right stick held, the same button is the chord's.
    input.Handle(PadButton(3, GamepadButton::RightStick, true));
    // Puts the stick button in an earlier frame than DpadUp, so the chord is already being held
    // when its button arrives.
    input.Update(kFrame);
    input.Handle(PadButton(3, GamepadButton::DpadUp, true));
    input.Update(kFrame);
    EXPECT_TRUE(input.GetButtonDown("SwitchRadio"));
    EXPECT_FALSE(input.GetButton("SwitchLights"));
    EXPECT_FALSE(input.GetButton("ConnectTrailer"));  // the other stick's own input
}
