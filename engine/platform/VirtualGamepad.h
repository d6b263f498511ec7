#pragma once
// A gamepad that exists only in software. It is plugged in through the same
// system path as a real pad, so the window sees it arrive, report and leave
// like one; scripts use it to drive the game with a pad.

#include "engine/input/InputEvent.h"

namespace engine {

class VirtualGamepad {
public:
    /// Plugs it in; false, with the reason logged, when the system has no window.
    static bool Plug();
    static void Unplug();
    static bool Plugged();
    /// Stick or trigger travel, -1..1 (triggers 0..1).
    static void SetAxis(GamepadAxis axis, float value);
    static void SetButton(GamepadButton button, bool down);
};

}  // namespace engine
