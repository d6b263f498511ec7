#include "startup/MenuSceneFallback.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace startup {

std::string MenuSceneToLoad() {
    if (engine::SceneManager::SceneExists(kMainMenuScene)) return kMainMenuScene;
    for (const char* scene : kMainMenuStandIns) {
        if (engine::SceneManager::SceneExists(scene)) {
            engine::Log("[StartupController] There is no \"{}\" scene yet: \"{}\" opens instead",
                        kMainMenuScene, scene);
            return scene;
        }
    }
    return {};
}

}  // namespace startup
