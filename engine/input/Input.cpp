/*
 * Gathers input events and turns them into a steady state for each frame. Handle stores what
 * arrives between frames; Update first works out the named inputs from keys, mouse, pads and
 * virtual controls, then advances the button states, touches and pending sums. Down and up edges,
 * mouse movement, wheel and text therefore change just once per Update, while held states and pad
 * axes change as soon as Handle runs. Feed a frame's events to Handle before calling Update, and
 * query afterwards.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kAnalogPressed = 0.5f;  // stick or trigger travel that counts as a press

// Moves by at most step and lands exactly on the target instead of passing it. From 0 to 1 with
// step 0.06 gives 0.06; from 0.97 it gives 1.
float MoveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// Rescales what lies beyond the dead zone so that the output grows from 0 without a jump. With a
// dead zone of 0.19, a travel of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and full travel still
// gives 1. The sign is kept.
float ApplyDeadZone(float value, float deadZone) {
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0;
    return std::copysign(std::min(1.0f, (magnitude - deadZone) / (1 - deadZone)), value);
}

// On a tie in size the first argument wins, so 0.5 against -0.5 gives 0.5.
float LargerMagnitude(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

Input::Input(BindingTable bindings) {
    SetBindings(std::move(bindings));
}

// Each input starts again with its value at 0 and its button up. Keys, pads and virtual controls
// keep their state, so a key held now counts for the new bindings at the next Update.
void Input::SetBindings(BindingTable bindings) {
    table_ = std::move(bindings);
    named_.clear();
    for (const InputBinding& binding : table_.inputs)
        named_.push_back({binding, {}, 0, 0, 0});
}

// Whether a chord that uses this button is being held on the pad, so that the
// button belongs to the chord and not to its plain input.
bool Input::ChordHeld(const Pad& pad, GamepadButton button) const {
    // In the default table, holding RightStick gives DpadDown to "SwitchABS", so "Repair", on the
    // same button without a hold, stays quiet. The hold must be on this very pad; another player's
    // does not matter.
    for (const InputBinding& binding : table_.inputs) {
        if (!binding.padHold || !pad.buttons[size_t(*binding.padHold)].Held()) continue;
        const auto& buttons = binding.padPositive;
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) return true;
    }
    return false;
}

void Input::Handle(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case Type::KeyDown:
            // Auto-repeat must not count as a press: after ReleaseAll it would put a key down
            // again that was just let go.
            if (!e.repeat) keys_[int32_t(e.key)].Set(true);
            break;
        case Type::KeyUp:
            keys_[int32_t(e.key)].Set(false);
            break;
        case Type::TextInput:
            pendingText_ += e.text;
            break;
        case Type::MouseMove:
            // Several moves in one frame add up. Mouse buttons below also set the position, but
            // add nothing to the movement.
            pendingMouseDelta_ += glm::vec2(e.x, e.y) - mouse_;
            mouse_ = {e.x, e.y};
            break;
        case Type::MouseDown:
        case Type::MouseUp: {
            mouse_ = {e.x, e.y};
            ButtonState& button = mouseButtons_[e.mouseButton];
            // A quick click on a slow frame goes down and up between two
            // frames. Like a finger, it is seen held for one frame, so that
            // the interface, which reads the held state, sees the press.
            if (e.type == Type::MouseUp && button.PressedUnseen()) {
                mouseUpsNext_.push_back(e.mouseButton);
            } else {
                button.Set(e.type == Type::MouseDown);
            }
            break;
        }
        case Type::MouseWheel:
            pendingWheel_ += e.wheel;
            break;
        case Type::FingerDown:
        case Type::FingerMove:
        case Type::FingerUp:
            fingerEvents_.push_back(e);
            break;
        case Type::GamepadAdded:
            PadFor(e.gamepad);
            break;
        case Type::GamepadRemoved:
            RemovePad(e.gamepad);
            break;
        case Type::GamepadButtonDown:
        case Type::GamepadButtonUp:
            // Count and anything above it has no slot in the pad's array.
            if (e.button < GamepadButton::Count) {
                PadFor(e.gamepad).buttons[size_t(e.button)].Set(e.type == Type::GamepadButtonDown);
            }
            break;
        case Type::GamepadAxisMotion:
            if (e.axis < GamepadAxis::Count) PadFor(e.gamepad).axes[size_t(e.axis)] = e.value;
            break;
        case Type::FocusLost:
        case Type::Suspend:
            // The up events may go elsewhere while the game is in the background, so everything is
            // let go here rather than staying held.
            ReleaseAll();
            focused_ = false;
            break;
        case Type::FocusGained:
        case Type::Resume:
            focused_ = true;
            break;
        case Type::Resized:
        case Type::Quit:
            break;
    }
}

// Finds the pad or makes it, so a button or axis event works even before GamepadAdded. An existing
// pad keeps its state, and padOrder_ gets each id once, in order of first sight. Both must change
// together, here and in RemovePad.
Input::Pad& Input::PadFor(int id) {
    auto [it, added] = pads_.try_emplace(id);
    if (added) padOrder_.push_back(id);
    return it->second;
}

// The pad's buttons get no up edge of their own, since their state is gone. A named input it was
// holding is released at the next Update, unless another source holds it.
void Input::RemovePad(int id) {
    pads_.erase(id);
    padOrder_.erase(std::remove(padOrder_.begin(), padOrder_.end(), id), padOrder_.end());
}

// Lets go of every source. Named buttons are not touched here: the next UpdateNamed finds nothing
// held and gives them their up edge.
void Input::ReleaseAll() {
    for (auto& [key, state] : keys_)
        state.Set(false);
    for (auto& [button, state] : mouseButtons_)
        state.Set(false);
    // The buttons are already up, and a release left in these lists would cut short a later press.
    mouseUpsNext_.clear(), mouseUpsNow_.clear();
    for (auto& [id, pad] : pads_) {
        for (ButtonState& button : pad.buttons)
            button.Set(false);
        std::fill(std::begin(pad.axes), std::end(pad.axes), 0.0f);
    }
    for (auto& [name, state] : virtualButtons_)
        state.Set(false);
    virtualAxes_.clear();
    for (Named& named : named_)
        named.value = 0;
    // Touches not yet taken into touches_ vanish with their events. Those already visible get a
    // FingerUp at their last position, so that the next Update ends them in the usual way with no
    // extra movement.
    fingerEvents_.clear();
    for (const Touch& touch : touches_) {
        if (touch.phase == TouchPhase::Ended) continue;
        InputEvent up;
        up.type = InputEvent::Type::FingerUp;
        up.finger = touch.id;
        up.x = touch.position.x, up.y = touch.position.y;
        fingerEvents_.push_back(up);
    }
}

// Call once per frame, with dt in seconds. The named inputs must go first, because Tapped() reads
// changes that Advance() clears.
void Input::Update(float dt) {
    for (Named& named : named_)
        UpdateNamed(named, dt);
    for (auto& [key, state] : keys_)
        state.Advance();
    // Ends the quick clicks that were shown in the last frame. A click that went down and up
    // before frame 1 reads as down and held in frame 1; here in frame 2 it is released, and the
    // Advance below turns that into its up edge.
    for (int button : mouseUpsNow_)
        mouseButtons_[button].Set(false);
    mouseUpsNow_ = std::move(mouseUpsNext_);
    // A moved-from vector has no guaranteed content, so it is cleared before new releases are
    // added. The same holds for the text below.
    mouseUpsNext_.clear();
    for (auto& [button, state] : mouseButtons_)
        state.Advance();
    for (auto& [id, pad] : pads_) {
        for (ButtonState& button : pad.buttons)
            button.Advance();
    }
    for (auto& [name, state] : virtualButtons_)
        state.Advance();
    // Comes after UpdateNamed so that a press reaches GetButtonDown in this same frame.
    for (Named& named : named_)
        named.button.Advance();
    UpdateTouches();
    mouseDelta_ = pendingMouseDelta_, pendingMouseDelta_ = {0, 0};
    wheel_ = pendingWheel_, pendingWheel_ = 0;
    text_ = std::move(pendingText_), pendingText_.clear();
}

// Runs before the sources advance, so that their changes since the last frame
// (a press and release in between included) are still visible.
void Input::UpdateNamed(Named& named, float dt) {
    const InputBinding& b = named.binding;
    struct Side {
        bool held = false, tapped = false;
        void Add(const ButtonState* state) {
            // A key that has had no event yet has no state, and counts as not pressed.
            if (!state) return;
            held = held || state->Held();
            tapped = tapped || state->Tapped();
        }
        bool Any() const { return held || tapped; }
    } positive, negative;

    auto key = [&](Key k) -> const ButtonState* {
        auto found = keys_.find(int32_t(k));
        return found == keys_.end() ? nullptr : &found->second;
    };
    for (Key k : b.positive)
        positive.Add(key(k));
    for (Key k : b.negative)
        negative.Add(key(k));
    for (int m : b.mouse) {
        auto found = mouseButtons_.find(m);
        if (found != mouseButtons_.end()) positive.Add(&found->second);
    }
    for (auto& [id, pad] : pads_) {
        // The hold button gates only the pad buttons of this binding; its keys, mouse buttons and
        // pad axes count regardless.
        if (b.padHold && !pad.buttons[size_t(*b.padHold)].Held()) continue;
        auto counts = [&](GamepadButton button) { return b.padHold || !ChordHeld(pad, button); };
        for (GamepadButton button : b.padPositive)
            if (counts(button)) positive.Add(&pad.buttons[size_t(button)]);
        for (GamepadButton button : b.padNegative)
            if (counts(button)) negative.Add(&pad.buttons[size_t(button)]);
    }
    if (auto found = virtualButtons_.find(b.name); found != virtualButtons_.end()) {
        positive.Add(&found->second);
    }

    // Each stick or trigger counts with its strongest pad; different ones add up,
    // so two opposed triggers cancel.
    float analog = 0;
    for (const PadAxisBinding& axis : b.padAxes) {
        float strongest = 0;
        for (auto& [id, pad] : pads_) {
            // Pads are not summed: 0.4 on one and -0.7 on another give -0.7.
            strongest = LargerMagnitude(
                strongest, ApplyDeadZone(pad.axes[size_t(axis.axis)], b.deadZone) * axis.scale);
        }
        analog += strongest;
    }
    // Different axes can exceed the range together: a full right trigger and a stick pushed fully
    // forward make 2, cut to 1.
    named.analog = std::clamp(analog, -1.0f, 1.0f);
    if (auto found = virtualAxes_.find(b.name); found != virtualAxes_.end()) {
        // The virtual axis competes with the pads rather than adding to them, and skips the dead
        // zone. At 0 it leaves the pad value as it is.
        named.analog = LargerMagnitude(named.analog, found->second);
    }

    // Gives -1, 0 or 1. Both sides at once cancel to 0, and the value then falls back by gravity
    // as if nothing were pressed.
    named.raw = float(positive.Any()) - float(negative.Any());
    if (named.raw != 0) {
        // With snap, a value of 0.8 when the other side is pressed drops to 0 first; at
        // sensitivity 3 and 60 frames a second the frame then ends at -0.05. Without snap it would
        // work its way down from 0.8.
        if (b.snap && named.value * named.raw < 0) named.value = 0;
        named.value = MoveTowards(named.value, named.raw, b.sensitivity * dt);
    } else {
        named.value = MoveTowards(named.value, 0, b.gravity * dt);
    }

    // As a button, a stick or trigger pushed far enough counts as held.
    if (positive.held || named.analog >= kAnalogPressed) {
        named.button.Set(true);
    } else if (positive.tapped && !named.button.Held()) {
        // Setting it down and up again leaves both edges pending, so the frame shows Down and Up
        // together while Held stays false. If the button was still held from the last frame, the
        // tap falls to the branch below and reads as a release.
        named.button.Set(true);
        named.button.Set(false);
    } else {
        named.button.Set(false);
    }
}

// Moves the touches on by one frame: ended ones go, the rest become stationary, and then the
// queued events apply in order. Each touch thus shows Began and Ended in separate frames, even
// when the finger was quicker than that.
void Input::UpdateTouches() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_)
        touch.phase = TouchPhase::Stationary, touch.delta = {0, 0};
    // Ends the touches that were lifted in the frame they began, now that they have been seen.
    for (int64_t id : deferredUps_) {
        for (Touch& touch : touches_) {
            if (touch.id == id) touch.phase = TouchPhase::Ended;
        }
    }
    deferredUps_.clear();

    std::vector<InputEvent> later;  // events for a finger that must wait a frame
    for (const InputEvent& e : fingerEvents_) {
        auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.id == e.finger; });
        const glm::vec2 position(e.x, e.y);
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. Down, up, down with one id in a single frame gives Began in frame 1, Ended in frame
        // 2 and a new Began in frame 3.
        const bool waits = std::any_of(later.begin(), later.end(),
                                       [&](const InputEvent& l) { return l.finger == e.finger; });
        if (waits) {
            later.push_back(e);
        } else if (e.type == InputEvent::Type::FingerDown) {
            if (touch == touches_.end()) {
                touches_.push_back({e.finger, position, {0, 0}, TouchPhase::Began});
            } else {
                later.push_back(e);  // the same id again before its end was seen
            }
        } else if (touch == touches_.end() || touch->phase == TouchPhase::Ended) {
            continue;  // a finger we never saw touch down
        } else if (e.type == InputEvent::Type::FingerMove) {
            touch->delta += position - touch->position;
            touch->position = position;
            // Began outranks Moved, so a finger that slides in its first frame is still seen to
            // begin; the movement shows in delta.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        } else {
            touch->delta += position - touch->position;
            touch->position = position;
            // A finger lifted in the frame it touched is seen touching for one frame.
            if (touch->phase == TouchPhase::Began) {
                deferredUps_.push_back(touch->id);
            } else {
                touch->phase = TouchPhase::Ended;
            }
        }
    }
    // The waiting events go to the front of the next frame's queue, ahead of what Handle adds.
    fingerEvents_ = std::move(later);
}

// The pointer leads into touches_, so do not keep it past the next Update. An ended touch can
// still be found during its last frame.
const Touch* Input::FindTouch(int64_t id) const {
    for (const Touch& touch : touches_) {
        if (touch.id == id) return &touch;
    }
    return nullptr;
}

// Returns the first binding of that name, or null. The queries below turn null into 0 or false, so
// a mistyped name does not stop the game but shows up in the log.
const Input::Named* Input::Find(std::string_view name) const {
    for (const Named& named : named_) {
        if (named.binding.name == name) return &named;
    }
    // The insert succeeds only the first time, so a query made every frame warns once per name.
    if (reportedUnknown_.insert(std::string(name)).second) {
        LogWarning("[Input] no input named \"{}\" is bound", name);
    }
    return nullptr;
}

// Asks without the warning that Find gives, for names that may rightly be absent.
bool Input::HasInput(std::string_view name) const {
    return std::any_of(named_.begin(), named_.end(),
                       [&](const Named& n) { return n.binding.name == name; });
}

float Input::GetAxis(std::string_view name) const {
    const Named* named = Find(name);
    return named ? LargerMagnitude(named->value, named->analog) : 0;
}

// Skips the smoothing of keys and buttons, but a stick still gives values between -1 and 1.
float Input::GetAxisRaw(std::string_view name) const {
    const Named* named = Find(name);
    return named ? LargerMagnitude(named->raw, named->analog) : 0;
}

bool Input::GetButton(std::string_view name) const {
    const Named* named = Find(name);
    return named && named->button.Held();
}

bool Input::GetButtonDown(std::string_view name) const {
    const Named* named = Find(name);
    return named && named->button.Down();
}

bool Input::GetButtonUp(std::string_view name) const {
    const Named* named = Find(name);
    return named && named->button.Up();
}

// The value stays until it is set again, cleared or dropped by ReleaseAll, so a control on screen
// must clear it when let go. It reaches GetAxis at the next Update.
void Input::SetVirtualAxis(std::string_view name, float value) {
    if (!Find(name)) return;
    virtualAxes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::ClearVirtualAxis(std::string_view name) {
    if (auto found = virtualAxes_.find(name); found != virtualAxes_.end())
        virtualAxes_.erase(found);
}

// Counts as a positive source of the input, next to its keys. A press and release between two
// frames still registers, as a tap.
void Input::SetVirtualButton(std::string_view name, bool held) {
    if (!Find(name)) return;
    auto found = virtualButtons_.find(name);
    if (found == virtualButtons_.end())
        found = virtualButtons_.emplace(std::string(name), ButtonState{}).first;
    found->second.Set(held);
}

// Reads the key itself, past the bindings. Held follows Handle at once, while the down and up
// queries change only in Update.
bool Input::GetKey(Key key) const {
    auto found = keys_.find(int32_t(key));
    return found != keys_.end() && found->second.Held();
}

bool Input::GetKeyDown(Key key) const {
    auto found = keys_.find(int32_t(key));
    return found != keys_.end() && found->second.Down();
}

bool Input::GetKeyUp(Key key) const {
    auto found = keys_.find(int32_t(key));
    return found != keys_.end() && found->second.Up();
}

bool Input::GetMouseButton(int button) const {
    auto found = mouseButtons_.find(button);
    return found != mouseButtons_.end() && found->second.Held();
}

bool Input::GetMouseButtonDown(int button) const {
    auto found = mouseButtons_.find(button);
    return found != mouseButtons_.end() && found->second.Down();
}

bool Input::GetMouseButtonUp(int button) const {
    auto found = mouseButtons_.find(button);
    return found != mouseButtons_.end() && found->second.Up();
}

// An unknown pad or a button out of range reads as not held, so callers need not check whether the
// pad is still connected.
bool Input::GetGamepadButton(int pad, GamepadButton button) const {
    auto found = pads_.find(pad);
    return found != pads_.end() && button < GamepadButton::Count &&
           found->second.buttons[size_t(button)].Held();
}

bool Input::GetGamepadButtonDown(int pad, GamepadButton button) const {
    auto found = pads_.find(pad);
    return found != pads_.end() && button < GamepadButton::Count &&
           found->second.buttons[size_t(button)].Down();
}

// The stored value as it came in the last event, without dead zone or scale; 0 for an unknown pad
// or axis.
float Input::GetGamepadAxis(int pad, GamepadAxis axis) const {
    auto found = pads_.find(pad);
    return found != pads_.end() && axis < GamepadAxis::Count ? found->second.axes[size_t(axis)]
                                                             : 0.0f;
}

}  // namespace engine
