#pragma once
// What a test script can read and do. The script runner owns the commands of
// its own; each game folder adds the keys of the state it knows about and the
// commands that act on it, so the runner needs no knowledge of the game.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ScriptHooks {
public:
    /// Fills one key of the state; returns null when the key has no meaning now.
    using StateFn = std::function<nlohmann::json()>;
    /// Runs a command with its words after the name; returns an error text on failure.
    using CommandFn = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    static void AddState(std::string key, StateFn fill);
    static void AddCommand(std::string name, CommandFn run);
    static const CommandFn* FindCommand(std::string_view name);
    /// The state as one JSON object, keys in the order they were added.
    static nlohmann::ordered_json State();
};

}  // namespace engine
