/*
 * Drives a software joystick through SDL, with one handle as the only state. Plug() needs SDL's
 * game controller subsystem, which opening a Window starts; after that SetAxis() and SetButton()
 * feed the device, and SDL turns the values into ordinary controller events. Without a plugged pad
 * the setters and Unplug() do nothing.
 */
#include "engine/platform/VirtualGamepad.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

SDL_Joystick*& Pad() {
    static SDL_Joystick* pad = nullptr;
    return pad;
}

// The comma expression registers the callback during static initialisation; the value itself
// carries nothing.
const bool kRegistered = (OnResetStatics([] { VirtualGamepad::Unplug(); }), true);

SDL_GameControllerAxis ToSdl(GamepadAxis axis) {
    switch (axis) {
        case GamepadAxis::LeftX:
            return SDL_CONTROLLER_AXIS_LEFTX;
        case GamepadAxis::LeftY:
            return SDL_CONTROLLER_AXIS_LEFTY;
        case GamepadAxis::RightX:
            return SDL_CONTROLLER_AXIS_RIGHTX;
        case GamepadAxis::RightY:
            return SDL_CONTROLLER_AXIS_RIGHTY;
        case GamepadAxis::TriggerLeft:
            return SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        default:
            return SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    }
}

// The engine's buttons follow the system's order.
SDL_GameControllerButton ToSdl(GamepadButton button) {
    // A plain cast, so reordering GamepadButton would press the wrong buttons.
    return SDL_GameControllerButton(int(button));
}

}  // namespace

bool VirtualGamepad::Plug() {
    if (Pad()) return true;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        LogError("[VirtualGamepad] there is no window to plug a gamepad into");
        return false;
    }
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0 || !(Pad() = SDL_JoystickOpen(index))) {
        LogError("[VirtualGamepad] the system refused a virtual gamepad: {}", SDL_GetError());
        return false;
    }
    return true;
}

void VirtualGamepad::Unplug() {
    if (!Pad()) return;
    // The instance id must be read before the handle is closed, since it is what finds the device
    // again below.
    const SDL_JoystickID id = SDL_JoystickInstanceID(Pad());
    SDL_JoystickClose(Pad());
    Pad() = nullptr;
    // Detaching takes a device index, which shifts as pads come and go, so the index is looked up
    // now instead of being kept from Plug().
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id && SDL_JoystickIsVirtual(i)) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
}

bool VirtualGamepad::Plugged() {
    return Pad() != nullptr;
}

void VirtualGamepad::SetAxis(GamepadAxis axis, float value) {
    if (!Pad()) return;
    const float v = std::clamp(value, -1.0f, 1.0f);
    // The signed 16-bit range is uneven: -1 becomes -32768 and 1 becomes 32767, where one common
    // factor of 32768 would overflow at 1.
    SDL_JoystickSetVirtualAxis(Pad(), ToSdl(axis), Sint16(v * (v < 0 ? 32768.0f : 32767.0f)));
}

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
    if (Pad()) SDL_JoystickSetVirtualButton(Pad(), ToSdl(button), down ? 1 : 0);
}

}  // namespace engine
