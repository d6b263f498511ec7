/*
 * Takes the player from one scene to the next through a loading scene. LoadLevel stores the wanted
 * name in a static and opens the loading scene; the component there reads that name in Load and
 * starts the real load. Load drives the label and bar, while OnSceneLoaded separately decides when
 * the loading object goes.
 */
#include "driving/modes/LevelLoader.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/routines/CoroutineContainer.h"
#include "framework/windows/WindowsFader.h"

namespace {

constexpr float kFirstWait = 0.1f;    // seconds before the load begins
constexpr float kTick = 0.01f;        // seconds between label updates
constexpr int kClimbUntil = 90;       // the shown value stops climbing here
constexpr float kCityFade = 1.2f;     // seconds
constexpr float kOtherLinger = 1.0f;  // seconds the loading object stays after other scenes

engine::Static<std::string> loadedSceneName;

engine::Routine OpenLoadingScene() {
    auto load = engine::SceneManager::LoadSceneAsync(LevelLoader::kSceneName);
    while (load && !load->done && !load->failed)
        co_await engine::NextFrame{};
}

}  // namespace

void LevelLoader::LoadLevel(const std::string& sceneName) {
    *loadedSceneName = sceneName;
    // Started on the container because this static method has no component of its own to run a
    // routine.
    CoroutineContainer::Start(OpenLoadingScene());
}

const std::string& LevelLoader::LoadedSceneName() {
    return *loadedSceneName;
}

void LevelLoader::Start() {
    // The object must outlive the scene change, since both the Load routine and the subscription
    // belong to it.
    GetWorld().DontDestroyOnLoad(&GetObject());
    loaded_ = engine::SceneManager::sceneLoaded().Subscribe(
        *this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    StartRoutine(Load());
}

void LevelLoader::OnDestroy() {
    engine::SceneManager::sceneLoaded().Unsubscribe(loaded_);
}

void LevelLoader::Show(int percent) {
    if (_loadingPercentages) _loadingPercentages->SetText(fmt::format("{}%", percent));
    if (_slider) _slider->SetValueWithoutNotify(float(percent));
}

engine::Routine LevelLoader::Load() {
    co_await engine::Seconds{kFirstWait};
    auto load = engine::SceneManager::LoadSceneAsync(*loadedSceneName);
    progress_ = 0;
    while (load && !load->done && !load->failed) {
        co_await engine::Seconds{kTick};
        Show(progress_);
        // The value is a random climb, not the load's real progress. The last step starts at 89 at
        // most and adds at most 10, so it can pass 90 but stays below 100 until the loop ends.
        if (progress_ < kClimbUntil) progress_ += engine::Random::Range(4, 10);
    }
    progress_ = 100;
    Show(progress_);
}

void LevelLoader::OnSceneLoaded(const std::string& scene) {
    if (scene == kSceneName) return;
    // One ending is enough: another scene load during the fade or the linger would otherwise run
    // it again.
    engine::SceneManager::sceneLoaded().Unsubscribe(loaded_);
    // The fade's callback holds a handle instead of this, as the object may be gone by the time it
    // runs.
    engine::Handle<engine::Object> self(&GetObject());
    if (scene == "City") {
        if (WindowsFader* fader = WindowsFader::Instance()) {
            fader->Fade(kCityFade, nullptr, [self] {
                if (self) engine::World::Current().Destroy(self.Get());
            });
            // Without a fader, the city falls through to the timed removal below.
            return;
        }
    }
    GetWorld().Destroy(&GetObject(), kOtherLinger);
}
