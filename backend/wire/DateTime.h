#pragma once
// A date and time as the backend writes it: ISO 8601 text such as
// "2024-05-01T12:30:00", "2024-05-01T12:30:00.5Z" or "...+03:00". The text is
// kept as written, so the kind of time (local, universal or unspecified)
// travels back unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace backend {

class DateTime {
public:
    /// The earliest time, which a member holds until it is read.
    DateTime() = default;

    /// Null when the text is not an ISO 8601 date, with or without a time.
    static std::optional<DateTime> Parse(std::string_view text);

    const std::string& Text() const { return text_; }
    bool operator==(const DateTime&) const = default;

private:
    explicit DateTime(std::string text) : text_(std::move(text)) {}
    std::string text_ = "0001-01-01T00:00:00";
};

}  // namespace backend
