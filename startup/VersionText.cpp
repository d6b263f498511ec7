/*
 * Parses in one pass from left to right, cutting a component at each dot and stopping at the first
 * fault. Components are stored as numbers, so "1.04" and "1.4" give equal versions.
 */
#include "startup/VersionText.h"

#include <fmt/format.h>

namespace startup {

std::optional<VersionText> VersionText::Parse(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<VersionText> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (text.empty()) return fail("the text is empty");
    VersionText version;
    std::size_t start = 0;
    // "1.4." finds its second dot, starts again at the end of the text and fails there on an empty
    // component.
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return fail("a component is empty");
        // Checking the length before converting keeps value at 999999999 or less, so the
        // multiplication below cannot overflow.
        if (part.size() > kMaxDigits) return fail(fmt::format("\"{}\" is too long", part));
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return fail(fmt::format("\"{}\" is not a whole number", part));
            value = value * 10 + (c - '0');
        }
        version.parts_.push_back(value);
        if (version.parts_.size() > kMaxParts)
            return fail(fmt::format("more than {} components", kMaxParts));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (version.parts_.size() < kMinParts)
        return fail(fmt::format("fewer than {} components", kMinParts));
    return version;
}

}  // namespace startup
