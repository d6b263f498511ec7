#pragma once
// Calendar helpers. Dates are wall-clock times without a time zone: a local
// date and time stays local, a UTC one stays UTC.

#include <chrono>
#include <cstdint>
#include <string>

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

class DateTimeExtension {
public:
    /// 1970-01-01 00:00:00.
    static DateTime EpochStart() { return DateTime{}; }
    /// The calendar clock's local date and time (it follows `--now` when given).
    static DateTime Now();

    /// Whole milliseconds from the epoch to `date`, on `date`'s own clock.
    static int64_t ToUnixTime(DateTime date);
    /// The epoch plus that many seconds.
    static DateTime FromUnixTime(int64_t seconds);
    /// The same year and day of the year as Now().
    static bool IsToday(DateTime date);
    static bool IsDateInRange(DateTime date, DateTime start, DateTime end);
    /// "hh:mm:ss", or "D DAYS hh:mm:ss" when the span holds whole days.
    static std::string TimeSpanToString(TimeSpan span);
    static std::string TimeSpanToString(int seconds);
};
