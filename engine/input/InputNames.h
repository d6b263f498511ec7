#pragma once
// Names of keys, gamepad buttons and gamepad axes as binding tables write them:
// "a".."z", "0".."9", "Space", "Left", "F1"; "A", "Start", "DpadUp"; "LeftX", "TriggerRight".

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace engine {

std::optional<Key> KeyFromName(std::string_view name);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

std::string KeyName(Key key);

}  // namespace engine
