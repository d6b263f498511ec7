/*
 * Sends messages to the engine log at three levels, either as they stand or as a format text
 * filled with values. A message alone, or with just a DebugType, is logged without reading its
 * braces; other arguments go through Format. Format turns enumerations into numbers and falls back
 * to the raw text when formatting fails.
 */
#pragma once
// The game's logging wrapper over the engine log. The type only groups
// messages for a reader; it does not filter them.

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// From Untyped to Session each value is a single bit, so they can be combined; All, as -1, has
// every bit set.
enum class DebugType : int {
    None = 0,
    Untyped = 1,
    Startup = 2,
    LoadingPanel = 4,
    DAL = 8,
    Outcomes = 16,
    Session = 32,
    All = -1,
};

enum class DebugColors { Black, Blue, Cyan, Green, Gray, Magenta, Red, Yellow, Teal };

class TDebug {
public:
    // On a tie C++ prefers this plain overload to the template, so a lone DebugType is not taken
    // as a value to print.
    static void Log(std::string_view message, DebugType = DebugType::Untyped) {
        engine::LogMessage(engine::LogLevel::Info, message);
    }
    static void LogWarning(std::string_view message, DebugType = DebugType::Untyped) {
        engine::LogMessage(engine::LogLevel::Warning, message);
    }
    static void LogError(std::string_view message, DebugType = DebugType::Untyped) {
        engine::LogMessage(engine::LogLevel::Error, message);
    }

    /// The message is a format text ("{0}") filled with the values; extra
    /// values without a place are ignored.
    template <class... Args>
    static void Log(std::string_view format, const Args&... values) {
        engine::LogMessage(engine::LogLevel::Info, Format(format, values...));
    }
    template <class... Args>
    static void LogWarning(std::string_view format, const Args&... values) {
        engine::LogMessage(engine::LogLevel::Warning, Format(format, values...));
    }
    template <class... Args>
    static void LogError(std::string_view format, const Args&... values) {
        engine::LogMessage(engine::LogLevel::Error, Format(format, values...));
    }

private:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... values) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(Printable(values)), ...);
        try {
            return fmt::vformat(format, store);
        } catch (const fmt::format_error&) {
            // A format error does not reach the caller: "{0} of {1}" with one value is logged as
            // written.
            return std::string(format);
        }
    }
    template <class T>
    static auto Printable(const T& value) {
        // Scoped enumerations have no formatter by default, so the underlying number is stored:
        // DebugType::DAL becomes 8.
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::underlying_type_t<T>>(value);
        else
            return value;
    }
};
