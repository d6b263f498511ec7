#pragma once
// Raw input as the platform layer reports it, free of any windowing library.
// The window turns its system events into these; the input module turns them
// into named axes, buttons, pointers and fingers.

#include <cstdint>
#include <string>

namespace engine {

/// Keys by their position-independent meaning; letters and digits are 'a'..'z', '0'..'9'.
enum class Key : int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    // 'a'..'z' and '0'..'9' use their ASCII codes.
    Left = 1000,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    AcBack,  // the phones' back key
};

enum class GamepadButton : int32_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadAxis : int32_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        TextInput,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        FingerDown,
        FingerMove,
        FingerUp,
        GamepadAdded,
        GamepadRemoved,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        FocusLost,
        FocusGained,
        Suspend,  // the application goes to the background
        Resume,
        Resized,
        Quit,
    };

    Type type = Type::KeyDown;
    Key key = Key::Unknown;
    bool repeat = false;
    std::string text;     // TextInput
    int mouseButton = 0;  // 1 left, 2 middle, 3 right
    float x = 0, y = 0;   // pointer and finger positions in window pixels, top-left origin
    float wheel = 0;      // MouseWheel, positive away from the user
    int64_t finger = 0;   // finger id
    int gamepad = -1;     // gamepad instance id
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;            // axis value, -1..1 (triggers 0..1)
    int width = 0, height = 0;  // Resized, in pixels
};

}  // namespace engine
