/*
 * Passes each message at or above the threshold to standard error and then to the sinks in order
 * of their ids. Threshold, error count and sinks live in one shared state, and LogCapture is a
 * sink that stays registered for as long as the object lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    LogLevel threshold = LogLevel::Info;
    int errors = 0;
    int nextSink = 1;
    std::map<int, LogSink> sinks;
};

// Built on first use, so code running during static initialisation can log too.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void LogMessage(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errors;
    if (level < state.threshold) return;
    // The length is passed along because a string_view need not end in a zero.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
    // A sink may add or remove sinks, so walk a copy.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks)
        sink(level, text);
}

void SetLogThreshold(LogLevel level) {
    State().threshold = level;
}
int LoggedErrorCount() {
    return State().errors;
}
void ResetLogCounters() {
    State().errors = 0;
}

int AddLogSink(LogSink sink) {
    LogState& state = State();
    // Ids count up and are not handed out again, so removing one twice cannot hit a newer sink.
    int id = state.nextSink++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The lambda holds this, so the object must not move and its destructor has to remove the
    // sink.
    sink_ = AddLogSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) ++errors_;
        text_.append(text);
        text_.push_back('\n');
    });
}

LogCapture::~LogCapture() {
    RemoveLogSink(sink_);
}

}  // namespace engine
