/*
 * Does calendar arithmetic on zone-free times and formats time spans. Now() shifts the clock by
 * the local offset, so a date given to IsToday must be local too.
 */
#include "framework/utilities/DateTimeExtension.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Clock.h"

DateTime DateTimeExtension::Now() {
    using namespace std::chrono;
    const auto now = engine::Clock::Now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // At 12:00 UTC with an offset of +3 hours, tm_gmtoff is 10800 and the result reads 15:00.
    return time_point_cast<milliseconds>(now) + seconds(local.tm_gmtoff);
}

int64_t DateTimeExtension::ToUnixTime(DateTime date) {
    return (date - EpochStart()).count();
}

DateTime DateTimeExtension::FromUnixTime(int64_t seconds) {
    return EpochStart() + std::chrono::seconds(seconds);
}

bool DateTimeExtension::IsToday(DateTime date) {
    using namespace std::chrono;
    return floor<days>(date) == floor<days>(Now());
}

bool DateTimeExtension::IsDateInRange(DateTime date, DateTime start, DateTime end) {
    // Both ends count as inside; a start after the end matches nothing.
    return start <= date && date <= end;
}

std::string DateTimeExtension::TimeSpanToString(TimeSpan span) {
    using namespace std::chrono;
    // Each cast truncates and leaves the rest to the next unit: 93784 seconds split into 1, 2, 3
    // and 4, giving "1 DAYS 02:03:04".
    const auto d = duration_cast<days>(span);
    const auto h = duration_cast<hours>(span - d);
    const auto m = duration_cast<minutes>(span - d - h);
    const auto s = duration_cast<seconds>(span - d - h - m);
    if (d.count() == 0) return fmt::format("{:02}:{:02}:{:02}", h.count(), m.count(), s.count());
    return fmt::format("{} DAYS {:02}:{:02}:{:02}", d.count(), h.count(), m.count(), s.count());
}

std::string DateTimeExtension::TimeSpanToString(int seconds) {
    return TimeSpanToString(std::chrono::seconds(seconds));
}
