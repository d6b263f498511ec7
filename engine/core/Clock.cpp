/*
 * Gives the calendar time and converts it to and from ISO text. Until StartAt is called, Now reads
 * the system clock; afterwards it adds Time::unscaledTime to a stored base, so the result moves
 * only as that time does.
 */
#include "engine/core/Clock.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The moment at which unscaledTime was 0, not the one passed to StartAt: starting at 10:00:00 when
// 30 s have run stores 09:59:30, and at 45 s Now gives 10:00:15.
Static<std::optional<Clock::TimePoint>> gStart;
}

Clock::TimePoint Clock::Now() {
    if (!gStart->has_value()) return std::chrono::system_clock::now();
    auto elapsed = std::chrono::duration<double>(Time::unscaledTime);
    return **gStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void Clock::StartAt(TimePoint start) {
    // Keeps Now() continuous: the clock reads `start` at the current real time.
    auto elapsed = std::chrono::duration<double>(Time::unscaledTime);
    *gStart = start - std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

std::optional<Clock::TimePoint> Clock::ParseIso(std::string_view text) {
    std::string s(text);
    int y, mo, d, h = 0, mi = 0, sec = 0;
    int read = 0;
    // %n stores how many characters were read and does not add to sscanf's count, so 3 still means
    // a full date. A date alone means midnight.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &read) != 3) return std::nullopt;
    size_t at = size_t(read);
    if (at < s.size() && (s[at] == 'T' || s[at] == ' ')) {
        int more = 0;
        if (std::sscanf(s.c_str() + at + 1, "%2d:%2d:%2d%n", &h, &mi, &sec, &more) != 3)
            return std::nullopt;
        at += 1 + size_t(more);
    }
    int offsetMinutes = 0;
    if (at < s.size()) {
        if (s[at] == 'Z' && at + 1 == s.size()) {
        } else if ((s[at] == '+' || s[at] == '-') && s.size() - at == 6) {
            int oh, om;
            if (std::sscanf(s.c_str() + at + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
            // The offset is subtracted below to reach UTC: 12:00 at +02:00 gives 120 minutes,
            // hence 10:00.
            offsetMinutes = (s[at] == '+' ? 1 : -1) * (oh * 60 + om);
        } else {
            return std::nullopt;
        }
    }
    // Second 60 is let through for leap seconds and rolls into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 60) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(mo)),
                                     std::chrono::day(unsigned(d))};
    // Catches days that the month lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    auto day = std::chrono::sys_days(date);
    return TimePoint(day) + std::chrono::hours(h) + std::chrono::minutes(mi - offsetMinutes) +
           std::chrono::seconds(sec);
}

// Fractions of a second are lost in time_t.
std::string Clock::FormatIso(TimePoint time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace engine
