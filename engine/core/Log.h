#pragma once
// The engine log: one line per message on standard error, with a level, and
// sinks that tests and the script runner can add to see or count messages.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one message to standard error and to every sink.
void LogMessage(LogLevel level, std::string_view text);

/// Messages below this level are dropped (Info by default).
void SetLogThreshold(LogLevel level);

/// Errors logged since the start, or since the last ResetLogCounters().
int LoggedErrorCount();
void ResetLogCounters();

/// Adds a sink; the returned id removes it again.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogMessage(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    LogMessage(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogMessage(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogMessage(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects every message while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view part) const { return text_.find(part) != std::string::npos; }
    int Errors() const { return errors_; }
    void Clear() { text_.clear(), errors_ = 0; }

private:
    int sink_ = 0;
    std::string text_;
    int errors_ = 0;
};

}  // namespace engine
