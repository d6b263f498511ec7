/*
 * Checks ISO 8601 text from left to right and keeps it unchanged when it is valid. The helpers
 * share one position, each starting where the last one stopped, so they must run in the order
 * date, time, zone. No calendar value is stored, so two spellings of the same moment compare as
 * different.
 */
#include "backend/wire/DateTime.h"

#include <cctype>

namespace backend {
namespace {

// Reads `count` digits at `at` into `value`; false when they are not all there.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    // On failure the position stays where it was; it moves past the digits after all of them have
    // been read.
    if (at + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[at + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when divisible by 400: 1900 has 28 days in February, 2000
    // has 29.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ValidDate(std::string_view text, std::size_t& at) {
    int year, month, day;
    // The order of this chain matters: the numbers are set before they are compared, and the month
    // is known to be 1 to 12 before DaysInMonth uses it as an index.
    return Digits(text, at, 4, year) && Expect(text, at, '-') && Digits(text, at, 2, month) &&
           Expect(text, at, '-') && Digits(text, at, 2, day) && year >= 1 && month >= 1 &&
           month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// "HH:MM", then optional ":SS" and fraction.
bool ValidTime(std::string_view text, std::size_t& at) {
    int hour, minute, second = 0;
    if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute))
        return false;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!Digits(text, at, 2, second)) return false;
        if (at < text.size() && text[at] == '.') {
            std::size_t start = ++at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
                ++at;
            // A point needs at least one digit after it, so "12:30:00." is refused; the number of
            // digits is not limited.
            if (at == start) return false;
        }
    }
    return hour <= 23 && minute <= 59 && second <= 59;
}

// "Z", "+HH:MM", "+HHMM" or nothing.
bool ValidZone(std::string_view text, std::size_t& at) {
    // A time without a zone is valid and stays unspecified.
    if (at == text.size()) return true;
    if (text[at] == 'Z') return ++at == text.size();
    if (text[at] != '+' && text[at] != '-') return false;
    ++at;
    int hours, minutes;
    if (!Digits(text, at, 2, hours)) return false;
    if (at < text.size() && text[at] == ':') ++at;
    return Digits(text, at, 2, minutes) && at == text.size() && hours <= 14 && minutes <= 59;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    if (!ValidDate(text, at)) return std::nullopt;
    // A date alone, such as "2024-05-01", ends here and is accepted. In "2024-05-01T12:30:00.5Z"
    // the date stops at 10, the time at 21, and the Z brings the position to 22, the full length.
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
        ++at;
        if (!ValidTime(text, at) || !ValidZone(text, at)) return std::nullopt;
    }
    return DateTime(std::string(text));
}

}  // namespace backend
