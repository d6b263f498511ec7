/*
 * Holds at most one requested scene load and carries it out in Process. LoadScene and
 * LoadSceneAsync just record the request, and a newer one replaces it. Process parses the scene
 * file on its first call for a load; a plain load is built in that same call, while an
 * asynchronous one first spends calls on expanding templates. The world stays untouched until
 * Finish destroys the old objects, builds the new ones and raises the event.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr int kObjectsPerFrame = 8;  // root nodes an asynchronous load builds each frame

// The status is shared with the caller of LoadSceneAsync, who watches progress through it after
// this object is gone.
struct PendingLoad {
    std::shared_ptr<SceneLoad> status;
    bool async = false;
    std::vector<Json> nodes;
    size_t next = 0;
    bool parsed = false;
};

struct SceneState {
    std::string active;
    std::unique_ptr<PendingLoad> pending;
    std::unique_ptr<Event<const std::string&>> loaded =
        std::make_unique<Event<const std::string&>>();
};

SceneState& State() {
    static SceneState state;
    return state;
}

// A reset also makes a new event, so handlers must subscribe again and references from
// sceneLoaded() must not be kept across it.
const bool kRegistered = (OnResetStatics([] { State() = SceneState{}; }), true);

std::string ScenePath(std::string_view name) {
    return "scenes/" + std::string(name);
}

bool Parse(PendingLoad& load) {
    load.parsed = true;
    const Json* json = Resources::LoadJson(ScenePath(load.status->scene));
    // The file exists but gave no JSON, so no second message is logged for it.
    if (!json && SceneManager::SceneExists(load.status->scene)) return false;  // reported
    if (!json || !json->is_object() || !(*json).contains("objects") ||
        !(*json)["objects"].is_array()) {
        LogError("[SceneManager] scene '{}' has no object list", load.status->scene);
        return false;
    }
    // Copies the nodes, so the load does not depend on the parsed document in later frames.
    for (const auto& node : (*json)["objects"])
        load.nodes.push_back(node);
    return true;
}

void Finish(World& world, PendingLoad& load) {
    // Old objects go first, so singletons of the new scene find the field clear.
    world.DestroySceneObjects();
    Resources::Build(world, load.nodes, nullptr, ScenePath(load.status->scene) + ".json");
    // Set after the build, so code that runs during Build still reads the previous scene's name,
    // while handlers of the event read the new one.
    State().active = load.status->scene;
    load.status->progress = 1;
    load.status->done = true;
    State().loaded->Raise(State().active);
}

}  // namespace

bool SceneManager::SceneExists(std::string_view name) {
    return Resources::Find(ScenePath(name), ".json").has_value();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!SceneExists(name)) {
        LogError("[SceneManager] no scene named '{}'", name);
        return false;
    }
    auto load = std::make_unique<PendingLoad>();
    load->status = std::make_shared<SceneLoad>();
    load->status->scene = std::string(name);
    State().pending = std::move(load);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_unique<PendingLoad>();
    load->status = std::make_shared<SceneLoad>();
    load->status->scene = std::string(name);
    load->async = true;
    if (!SceneExists(name)) {
        LogError("[SceneManager] no scene named '{}'", name);
        // A missing scene gives a status that is already done and failed; a load that is pending
        // stays in place.
        load->status->failed = load->status->done = true;
        return load->status;
    }
    auto status = load->status;
    State().pending = std::move(load);
    return status;
}

const std::string& SceneManager::ActiveSceneName() {
    return State().active;
}

Event<const std::string&>& SceneManager::sceneLoaded() {
    return *State().loaded;
}

void SceneManager::Process(World& world) {
    auto& state = State();
    if (!state.pending) return;
    PendingLoad& load = *state.pending;
    if (!load.parsed && !Parse(load)) {
        load.status->failed = load.status->done = true;
        state.pending.reset();
        return;
    }
    // An empty object list skips this block and is finished in the same call.
    if (load.async && load.next < load.nodes.size()) {
        // Reads the templates that the next roots use, so the final build finds them cached.
        size_t end = std::min(load.next + kObjectsPerFrame, load.nodes.size());
        for (; load.next < end; ++load.next) {
            const Json& node = load.nodes[load.next];
            if (node.contains("template") && node["template"].is_string())
                Resources::ExpandTemplate(node["template"].get<std::string>());
        }
        // With 20 nodes, three calls report 0.36, 0.72 and 0.9; the fourth builds the scene and
        // sets 1.
        load.status->progress = 0.9f * float(load.next) / float(load.nodes.size());
        return;
    }
    // Empties the slot before the build, so a load requested by a new object or a handler is kept
    // for the next call, and this load stays alive until Finish returns.
    auto keep = std::move(state.pending);
    Finish(world, *keep);
}

}  // namespace engine
