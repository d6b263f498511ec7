#pragma once
// Scenes by name ("City" is content/scenes/City.json, a list of object nodes
// under "objects"). A load replaces every object that is not kept across
// loads, at the end of the frame; an asynchronous load builds over frames and
// reports its progress.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class World;

/// Progress of an asynchronous scene load.
struct SceneLoad {
    std::string scene;
    float progress = 0;  // 0..1
    bool done = false;
    bool failed = false;
};

class SceneManager {
public:
    /// Loads at the end of this frame; false when the scene does not exist.
    static bool LoadScene(std::string_view name);
    /// Builds the scene a few objects a frame, then swaps it in.
    static std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    static bool SceneExists(std::string_view name);
    static const std::string& ActiveSceneName();

    /// Runs pending loads; the main loop calls it after the end of each frame.
    static void Process(World& world);

    /// Raised with the scene's name once its objects have awoken.
    static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
