#pragma once
// The state of every input device, frame by frame, and the named axes and
// buttons that the game reads.
//
// The window hands over its events with Handle(); Update(dt) closes a frame, and
// what the game reads until the next Update() is that frame's state: a key
// pressed and released between two updates still reads as down and up once.
// Scripts and on-screen controls drive named inputs with SetVirtualAxis() and
// SetVirtualButton(), which act like one more device. Losing focus or going to
// the background releases everything, so nothing stays held.

#include <glm/vec2.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/input/Bindings.h"
#include "engine/input/ButtonState.h"
#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t id = 0;
    glm::vec2 position{0};  // window pixels, top-left origin
    glm::vec2 delta{0};     // movement in this frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    explicit Input(BindingTable bindings = BindingTable::Default());

    void SetBindings(BindingTable bindings);
    const BindingTable& Bindings() const { return table_; }

    void Handle(const InputEvent& event);
    void Update(float dt);
    /// Releases every key, button, finger, stick and virtual input at once.
    void ReleaseAll();

    // Named inputs. An unknown name reads as 0 or false, and is logged once.
    float GetAxis(std::string_view name) const;     // smoothed, -1..1
    float GetAxisRaw(std::string_view name) const;  // unsmoothed, -1..1
    bool GetButton(std::string_view name) const;    // held
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool HasInput(std::string_view name) const;

    // Virtual inputs, through the same path as a player's.
    void SetVirtualAxis(std::string_view name, float value);
    void ClearVirtualAxis(std::string_view name);
    void SetVirtualButton(std::string_view name, bool held);

    // Keys.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    const std::string& TextThisFrame() const { return text_; }

    // Mouse; buttons 1 left, 2 middle, 3 right.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return mouse_; }
    glm::vec2 MouseDelta() const { return mouseDelta_; }
    float MouseWheel() const { return wheel_; }

    // Fingers, in the order they touched.
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int64_t id) const;

    // Gamepads, in the order they were plugged in.
    const std::vector<int>& Gamepads() const { return padOrder_; }
    bool GetGamepadButton(int pad, GamepadButton button) const;
    bool GetGamepadButtonDown(int pad, GamepadButton button) const;
    float GetGamepadAxis(int pad, GamepadAxis axis) const;

    bool Focused() const { return focused_; }

private:
    struct Pad {
        ButtonState buttons[size_t(GamepadButton::Count)];
        float axes[size_t(GamepadAxis::Count)] = {};
    };
    struct Named {
        InputBinding binding;
        ButtonState button;  // held while a positive source is
        float value = 0;     // smoothed digital value
        float raw = 0;       // -1, 0 or 1 from keys and buttons
        float analog = 0;    // sticks and triggers, after the dead zone
    };

    const Named* Find(std::string_view name) const;
    Pad& PadFor(int id);
    bool ChordHeld(const Pad& pad, GamepadButton button) const;
    void RemovePad(int id);
    void UpdateTouches();
    void UpdateNamed(Named& named, float dt);

    BindingTable table_;
    std::vector<Named> named_;
    std::unordered_map<int32_t, ButtonState> keys_;
    std::map<int, ButtonState> mouseButtons_;
    std::map<int, Pad> pads_;
    std::vector<int> padOrder_;
    std::map<std::string, ButtonState, std::less<>> virtualButtons_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> fingerEvents_;         // applied by the next Update()
    std::vector<int64_t> deferredUps_;             // fingers lifted in the frame they touched
    std::vector<int> mouseUpsNext_, mouseUpsNow_;  // clicks released before a frame saw them

    glm::vec2 mouse_{0}, mouseDelta_{0}, pendingMouseDelta_{0};
    float wheel_ = 0, pendingWheel_ = 0;
    std::string text_, pendingText_;
    bool focused_ = true;
    mutable std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
