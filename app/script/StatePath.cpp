/*
 * Lets a script test one value inside the JSON state. StateAt finds the value, ParseValue turns
 * the script's word into JSON, and Compare applies the operator. An absent path, a misused
 * operator and a comparison that is merely false are reported in three different ways, so the
 * caller can wait on the first and the last.
 */
#include "app/script/StatePath.h"

#include <sstream>

namespace app {

// Walks by pointer and copies only the value it ends on. An empty path has no parts and gives the
// whole state; a key with a dot in it cannot be reached.
std::optional<nlohmann::ordered_json> StateAt(const nlohmann::ordered_json& state,
                                              const std::string& path) {
    const nlohmann::ordered_json* at = &state;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '.')) {
        if (at->is_object()) {
            auto it = at->find(part);
            if (it == at->end()) return std::nullopt;
            at = &*it;
        } else if (at->is_array()) {
            char* end = nullptr;
            unsigned long index = std::strtoul(part.c_str(), &end, 10);
            // The part must be a number to its end and below the size. "-1" wraps to a huge index
            // and so counts as absent.
            if (part.empty() || *end != '\0' || index >= at->size()) return std::nullopt;
            at = &(*at)[index];
        } else {
            return std::nullopt;
        }
    }
    return *at;
}

// 3 becomes a number and true a boolean, while red does not parse and stays text.
nlohmann::ordered_json ParseValue(const std::string& word) {
    try {
        return nlohmann::ordered_json::parse(word);
    } catch (const nlohmann::json::exception&) {
        return word;
    }
}

std::optional<std::string> Compare(const nlohmann::ordered_json& actual, const std::string& op,
                                   const nlohmann::ordered_json& expected, bool& holds) {
    if (op == "==" || op == "!=") {
        bool equal = actual.is_number() && expected.is_number()
                         ? actual.get<double>() == expected.get<double>()
                         : actual == expected;
        holds = (op == "==") == equal;
    } else if (op == "<" || op == ">") {
        if (!actual.is_number() || !expected.is_number()) return "< and > compare numbers";
        holds = op == "<" ? actual.get<double>() < expected.get<double>()
                          : actual.get<double>() > expected.get<double>();
    } else if (op == "has") {
        // Types that has cannot search, such as a number, leave this false without an error.
        holds = false;
        if (actual.is_array()) {
            for (const auto& item : actual)
                if (item == expected) holds = true;
        } else if (actual.is_string() && expected.is_string()) {
            holds =
                actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
        } else if (actual.is_object() && expected.is_string()) {
            // For an object, has looks for a key, not for a value.
            holds = actual.contains(expected.get<std::string>());
        }
    } else {
        return "unknown operator '" + op + "'";
    }
    return std::nullopt;
}

}  // namespace app
