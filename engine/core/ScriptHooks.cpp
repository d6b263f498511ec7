/*
 * Stores named state readers and commands in one registry, which game code fills and a script
 * runner queries by name.
 */
#include "engine/core/ScriptHooks.h"

#include <map>

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct Hooks {
    std::vector<std::pair<std::string, ScriptHooks::StateFn>> state;
    std::map<std::string, ScriptHooks::CommandFn, std::less<>> commands;
};
Hooks& Get() {
    static Hooks hooks;
    return hooks;
}
}  // namespace

void ScriptHooks::AddState(std::string key, StateFn fill) {
    for (auto& [existing, fn] : Get().state)
        if (existing == key) {
            // A key added again gets the new function but keeps its place in the order.
            fn = std::move(fill);
            return;
        }
    Get().state.emplace_back(std::move(key), std::move(fill));
}

void ScriptHooks::AddCommand(std::string name, CommandFn run) {
    Get().commands[std::move(name)] = std::move(run);
}

// Null means an unknown name. The pointer stays valid as other commands are added, since map nodes
// don't move.
const ScriptHooks::CommandFn* ScriptHooks::FindCommand(std::string_view name) {
    auto it = Get().commands.find(name);
    return it == Get().commands.end() ? nullptr : &it->second;
}

nlohmann::ordered_json ScriptHooks::State() {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (auto& [key, fill] : Get().state) {
        nlohmann::json value = fill();
        // Goes through text to turn the sorted JSON type into the ordered one; null values leave
        // their key out.
        if (!value.is_null()) state[key] = nlohmann::ordered_json::parse(value.dump());
    }
    return state;
}

}  // namespace engine
