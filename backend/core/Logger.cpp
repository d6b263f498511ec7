/*
 * Writes messages to the engine log while Settings::IsDebug() is true; the switch is read at each
 * call, so changing it takes effect with the next message.
 */
#include "backend/core/Logger.h"

#include "backend/core/Settings.h"
#include "engine/core/Log.h"

namespace backend {

void ConsoleLogger::Error(std::string_view message) {
    // The message is an argument, not the format, so braces inside it are not taken as
    // placeholders.
    if (Enabled()) engine::LogError("[DAL] {}", message);
}

void ConsoleLogger::Info(std::string_view message) {
    if (Enabled()) engine::Log("[DAL]{}", message);
}

bool ConsoleLogger::Enabled() const {
    return Settings::IsDebug();
}

}  // namespace backend
