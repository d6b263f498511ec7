#pragma once
// The calendar clock: the wall time that daily rewards and reminders read.
// It starts at the system time, or at a given moment for repeatable runs, and
// then moves with real time (whole 1/60 s frames when headless).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Now, in UTC.
    static TimePoint Now();
    /// Starts the clock at this moment instead of the system time.
    static void StartAt(TimePoint start);
    /// Parses "2026-12-29T10:00:00" (UTC; a trailing Z or offset is accepted).
    static std::optional<TimePoint> ParseIso(std::string_view text);
    static std::string FormatIso(TimePoint time);
};

}  // namespace engine
