/*
 * Opens an SDL window with an OpenGL ES 3.0 context, paces its frames and turns SDL events into
 * the engine's InputEvent values. Open() does the setup in the order SDL needs and returns null,
 * with the reason logged, when a required step fails. In use, PollEvents() appends the waiting
 * events, and Present() shows the frame and then sleeps until the next one is due. The drawable
 * size is cached, and both touch positions and resize events are taken from it. The nested System
 * owns the SDL handles and releases them in its destructor.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <thread>

namespace engine {

namespace {

// Open() starts and ~System() stops exactly this set; SDL counts the starts of each subsystem, so
// the two must match.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
constexpr float kAxisFullScale = 32767.0f;

Key TranslateKey(SDL_Keycode code) {
    // Letters and digits are cast straight across, which relies on Key giving them the same values
    // as SDL: SDLK_a is 97, the character 'a'.
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        return static_cast<Key>(code);
    }
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
            return Key::Return;
        // The keypad's Enter is folded into Return, so the game cannot tell the two apart.
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_AC_BACK:
            return Key::AcBack;
        default:
            break;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        // Relies on F1 to F12 being consecutive in both enums: for F5 the offset is 4, giving
        // Key::F1 + 4.
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    }
    // PollEvents() still delivers such a key, as Key::Unknown.
    return Key::Unknown;
}

GamepadButton TranslateButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        default:
            return GamepadButton::DpadRight;
    }
}

GamepadAxis TranslateAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::TriggerLeft;
        default:
            return GamepadAxis::TriggerRight;
    }
}

// True for the drivers that show nothing on a screen. A null name, meaning that no driver is
// running, is turned into an empty string first, because a std::string must not be built from
// null.
bool IsDisplaylessDriver(const char* driver) {
    std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy" || name.empty();
}

}  // namespace

// Owns what SDL handed out. Open() fills it step by step, so the destructor has to cope with a
// window or context that was never made.
struct Window::System {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Opened pads by instance id, the id that later button, axis and removal events carry.
    std::map<SDL_JoystickID, SDL_GameController*> gamepads;

    // The order matters: pads and context go before the window they were used with, and the
    // subsystems stop last because the calls before still need them.
    ~System() {
        for (auto& [id, pad] : gamepads)
            SDL_GameControllerClose(pad);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
    }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // The driver is chosen at initialisation, so offscreen must be asked for first.
    if (options.offscreen) {
        // Override priority makes this win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Undoes the override of an earlier offscreen window in the same process, so that the
        // environment or SDL's own choice counts again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Both hints stop SDL from inventing mouse events for touches and touches for the mouse;
    // otherwise one tap would arrive as a finger and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        LogError("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    // Made only after the subsystems have started, since its destructor stops them. From here on
    // each early return cleans up through it.
    auto system = std::make_unique<System>();
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL falls back to its offscreen driver when there is no display; that
    // only counts as a window when someone asked for it.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER=offscreen in the environment this is true even if the options did not
    // ask, so the check below lets the window through and it is created hidden.
    const bool offscreen = options.offscreen || (asked && std::string(asked) == "offscreen");
    if (!offscreen && IsDisplaylessDriver(driver)) {
        LogError("Cannot open a window: no display found (set DISPLAY, or run headless)");
        return nullptr;
    }

    // These must be set before the window is created, because its pixel format is chosen from
    // them; changing them afterwards does not affect an existing window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (offscreen) flags |= SDL_WINDOW_HIDDEN;
    // Sizes below 1 are raised to 1, so a zero or negative option still asks for a valid window.
    system->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!system->window) {
        LogError("Cannot open a window on '{}': {}", driver, SDL_GetError());
        return nullptr;
    }
    system->context = SDL_GL_CreateContext(system->window);
    if (!system->context) {
        LogError("Cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    // The context has to be current on this thread before the swap interval is set below and
    // before any GL call such as those in Describe().
    if (SDL_GL_MakeCurrent(system->window, system->context) != 0) {
        LogError("Cannot use the OpenGL ES context: {}", SDL_GetError());
        return nullptr;
    }

    std::unique_ptr<Window> window(new Window(std::move(system), offscreen));
    // The result is ignored on purpose of the flow: a driver that refuses vsync does not keep the
    // window from opening.
    window->SetVsync(options.vsync);
    window->SetTargetFrameRate(options.targetFrameRate);
    return window;
}

// Reads the drawable size right away, so width_ and height_ hold real values before the first
// resize event.
Window::Window(std::unique_ptr<System> system, bool offscreen)
    : system_(std::move(system)), offscreen_(offscreen) {
    RefreshSize();
}

// Defined here because deleting the System through its unique_ptr needs the complete type.
Window::~Window() = default;

// Takes the size in pixels, which on a high-density display can be larger than the window size
// given to SDL.
void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(system_->window, &width_, &height_);
}

// The request is in window units, while the cached size is read back in pixels. PollEvents() reads
// it again when SDL reports the size change.
void Window::Resize(int width, int height) {
    SDL_SetWindowSize(system_->window, std::max(1, width), std::max(1, height));
    RefreshSize();
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(system_->window, title.c_str());
}

bool Window::SetVsync(bool on) {
    // Works on the current context; false means the driver refused the interval.
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

std::string Window::Describe() const {
    auto text = [](GLenum name) {
        // glGetString() returns null on an error, for example without a current context; a "?"
        // stands in then.
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER) + " (" + SDL_GetCurrentVideoDriver() + ")";
}

void Window::Present() {
    SDL_GL_SwapWindow(system_->window);
    // Waits after the swap, so the finished frame is not held back and the pause falls before the
    // next frame's work.
    WaitForFrameSlot();
}

void Window::Finish() {
    // Blocks until the GPU has carried out all commands given so far, unlike Present(), which may
    // return earlier.
    glFinish();
}

// Keeps a schedule of due times instead of sleeping a fixed span, so the time spent on a frame is
// taken off its wait. A rate of zero or less means no limit. At 60 frames a second the period is
// 16,666,666 ns; a frame due at 100 ms but ready at 110 ms does not sleep, and the next stays due
// at about 116.7 ms.
void Window::WaitForFrameSlot() {
    if (targetFrameRate_ <= 0) return;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / targetFrameRate_);
    auto now = std::chrono::steady_clock::now();
    // A frame that ran long starts a new schedule rather than rushing to catch up.
    if (nextFrame_ + period < now) nextFrame_ = now;
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
    // Advances from the due time and not from the wake-up time, so that small oversleeps do not
    // add up.
    nextFrame_ += period;
}

// Empties SDL's queue and appends to out without clearing it. In the switch, break leads to the
// push_back() at the end, while continue goes on with the next SDL event and drops this one.
void Window::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent event;
        switch (e.type) {
            case SDL_QUIT:
                event.type = InputEvent::Type::Quit;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                event.type = InputEvent::Type::Suspend;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                event.type = InputEvent::Type::Resume;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                event.type =
                    e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                event.key = TranslateKey(e.key.keysym.sym);
                event.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                event.type = InputEvent::Type::TextInput;
                event.text = e.text.text;
                break;
            case SDL_MOUSEMOTION:
                event.type = InputEvent::Type::MouseMove;
                event.x = static_cast<float>(e.motion.x);
                event.y = static_cast<float>(e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                           : InputEvent::Type::MouseUp;
                event.mouseButton = e.button.button;
                event.x = static_cast<float>(e.button.x);
                event.y = static_cast<float>(e.button.y);
                break;
            case SDL_MOUSEWHEEL:
                event.type = InputEvent::Type::MouseWheel;
                // The precise value keeps the fractions of a step that smooth wheels and touchpads
                // report.
                event.wheel = e.wheel.preciseY;
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                event.type = e.type == SDL_FINGERDOWN     ? InputEvent::Type::FingerDown
                             : e.type == SDL_FINGERMOTION ? InputEvent::Type::FingerMove
                                                          : InputEvent::Type::FingerUp;
                event.finger = static_cast<int64_t>(e.tfinger.fingerId);
                // SDL gives touch positions as fractions of the window, so they are scaled to
                // pixels: 0.5 on a drawable 1920 wide becomes 960.
                event.x = e.tfinger.x * static_cast<float>(width_);
                event.y = e.tfinger.y * static_cast<float>(height_);
                break;
            case SDL_CONTROLLERDEVICEADDED: {
                // For this event which is a device index, whereas removal, button and axis events
                // carry the instance id. The pad must be opened for its events to arrive, and the
                // id is then read from the opened pad.
                SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
                if (!pad) continue;
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (system_->gamepads.count(id)) {  // already reported
                    // SDL counts the opens of a pad, so this close only takes back the extra one;
                    // the handle in the map stays valid.
                    SDL_GameControllerClose(pad);
                    continue;
                }
                system_->gamepads[id] = pad;
                event.type = InputEvent::Type::GamepadAdded;
                event.gamepad = id;
                break;
            }
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto found = system_->gamepads.find(e.cdevice.which);
                // A pad that was never opened here was never announced, so its removal is not
                // reported either.
                if (found == system_->gamepads.end()) continue;
                SDL_GameControllerClose(found->second);
                // Erased together with the close, or ~System() would close the same handle a
                // second time.
                system_->gamepads.erase(found);
                event.type = InputEvent::Type::GamepadRemoved;
                event.gamepad = e.cdevice.which;
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                event.type = e.type == SDL_CONTROLLERBUTTONDOWN
                                 ? InputEvent::Type::GamepadButtonDown
                                 : InputEvent::Type::GamepadButtonUp;
                event.gamepad = e.cbutton.which;
                event.button = TranslateButton(e.cbutton.button);
                break;
            case SDL_CONTROLLERAXISMOTION:
                event.type = InputEvent::Type::GamepadAxisMotion;
                event.gamepad = e.caxis.which;
                event.axis = TranslateAxis(e.caxis.axis);
                // The lowest raw value, -32768, divides to slightly under -1, and the clamp brings
                // it back to -1.
                event.value = std::clamp(e.caxis.value / kAxisFullScale, -1.0f, 1.0f);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    event.type = InputEvent::Type::FocusLost;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    event.type = InputEvent::Type::FocusGained;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Refreshed before the copy below, so the event carries the new size and later
                    // touches are scaled by it.
                    RefreshSize();
                    event.type = InputEvent::Type::Resized;
                    event.width = width_;
                    event.height = height_;
                } else {
                    continue;
                }
                break;
            default:
                continue;
        }
        out.push_back(std::move(event));
    }
}

}  // namespace engine
