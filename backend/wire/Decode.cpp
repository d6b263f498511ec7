/*
 * Parses answer bodies under a depth limit and prepares JSON and type names for the log.
 * ParseAnswer reports each kind of bad body as a WireError whose message never quotes the body.
 * The logging side masks secret members in a copy, and falls back to a byte count when the body
 * cannot be parsed or is too deep.
 */
#include "backend/wire/Decode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace backend {
namespace {

// "pass" and "pwd" catch passwords under any spelling, "hash" a password's
// digest whatever its name.
constexpr std::string_view kSecretWords[] = {"token", "pass", "pwd", "hash", "secret"};
constexpr const char* kMask = "***";

// Nesting depth of arrays and objects, found without parsing; strings are
// skipped so brackets inside them do not count.
int NestingDepth(std::string_view body) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : body) {
        if (inString) {
            // An escaped character is passed over, so the quote in \" does not end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit settles the question for both callers, so the rest is not
            // scanned.
            if (deepest > kMaxJsonDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

bool IsSecretName(std::string_view name) {
    // Matching ignores case and looks anywhere in the name, so "AccessToken" is caught by "token".
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(
        std::begin(kSecretWords), std::end(kSecretWords),
        [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

void RedactInPlace(Json& json) {
    if (json.is_object()) {
        for (auto& [name, value] : json.items()) {
            // The mask replaces the whole value, even an object or array. A null is left, so the
            // log still shows that nothing was there.
            if (IsSecretName(name) && !value.is_null())
                value = kMask;
            else
                RedactInPlace(value);
        }
    } else if (json.is_array()) {
        for (auto& item : json)
            RedactInPlace(item);
    }
}

}  // namespace

Json ParseAnswer(std::string_view body) {
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw WireError("answer: empty");
    // Depth is tested before parsing, so no tree is built for a body that is too deep.
    if (NestingDepth(body) > kMaxJsonDepth)
        throw WireError(fmt::format("answer: nested deeper than {} levels", kMaxJsonDepth));
    Json json;
    try {
        json = Json::parse(body);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text it stopped at.
        throw WireError(fmt::format("answer: not JSON (byte {})", error.byte));
    }
    // Null gets its own message; arrays, numbers and strings share the next one.
    if (json.is_null()) throw WireError("answer: null");
    if (!json.is_object()) throw WireError("answer: expected an object");
    return json;
}

Json Redacted(const Json& json) {
    // Masking works on a copy because the caller's value must keep its real secrets.
    Json copy = json;
    RedactInPlace(copy);
    return copy;
}

std::string LoggableBody(std::string_view body) {
    try {
        // The depth limit also bounds the recursion of the masking. Text that is not JSON, such as
        // "<html>", is logged as "<6 bytes>", since its secrets could not be located.
        if (NestingDepth(body) <= kMaxJsonDepth) return DumpJson(Redacted(Json::parse(body)));
    } catch (const Json::exception&) {
    }
    return fmt::format("<{} bytes>", body.size());
}

namespace wire {

// Picks T's name out of a function signature such as
// "std::string backend::QualifiedTypeName() [with T = backend::X; ...]".
std::string TypeNameFrom(std::string_view signature) {
    std::size_t start = signature.find("T = ");
    // Without the marker the whole signature serves as the name.
    if (start == std::string_view::npos) return std::string(signature);
    start += 4;
    std::size_t end = signature.find_first_of(";]", start);
    // For the signature above this gives "backend::X". With no closing mark, end is npos and
    // substr stops at the end of the text.
    return std::string(signature.substr(start, end - start));
}

}  // namespace wire

std::string ShortTypeName(std::string_view qualified) {
    std::string out(qualified);
    // Each occurrence goes, also inside template arguments: "std::vector<backend::DateTime>"
    // becomes "std::vector<DateTime>". The 9 is the length of "backend::".
    for (std::size_t at; (at = out.find("backend::")) != std::string::npos;)
        out.erase(at, 9);
    return out;
}

}  // namespace backend
