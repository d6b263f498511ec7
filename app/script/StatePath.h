#pragma once
// Reading a dotted path out of the state and comparing it with a value.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

/// The value at a dotted path ("car.kmh", "race.members.0.id"); null when absent.
std::optional<nlohmann::ordered_json> StateAt(const nlohmann::ordered_json& state,
                                              const std::string& path);

/// Compares by ==, !=, <, > or has (a list holding, or a text containing, the value).
/// Returns an error text for an unknown operator.
std::optional<std::string> Compare(const nlohmann::ordered_json& actual, const std::string& op,
                                   const nlohmann::ordered_json& expected, bool& holds);

/// A script word as a value: JSON where it parses, otherwise text.
nlohmann::ordered_json ParseValue(const std::string& word);

}  // namespace app
