/*
 * Carries the chosen mode and map into the city scene and makes the controller for that mode.
 * StartGameMode fills the shared state and has the scene loaded; OnSceneLoaded then builds the
 * controller from that state. Hook must run before the scene loads, or no controller is made.
 */
#include "driving/modes/BattleData.h"

#include "driving/modes/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "framework/gamedata/mv_GameData.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/ads/InterstitialAdsShowTimer.h"
#include "services/ads/RewardSettingsAds.h"
#include "services/stats/PlayerStat.h"

namespace {

struct State {
    std::shared_ptr<GameMode::GameModeController> controller;
    GameMode::GameModeData data;
    std::string map;
    bool inBattle = false;
    bool hooked = false;
};

engine::Static<State> state;

void OnSceneLoaded(const std::string& scene) {
    State& s = *state;
    // The city opened with no mode chosen (straight from the command line, or
    // before the menu exists) is a free drive on it.
    if (scene == BattleData::kCityScene && s.data.ModeType() == GameMode::GameModeType::None) {
        // Without game data or a Free entry the mode stays None, and GetModeController then logs
        // an error and gives null.
        if (const mv_GameData* data = mv_GameData::Instance()) {
            auto it = data->ModeData().find(GameMode::GameModeType::Free);
            if (it != data->ModeData().end()) s.data = it->second;
        }
        s.map = scene;
        // Set here because a city opened this way did not pass through LoadLevel.
        s.inBattle = true;
    }
    // A scene with another name leaves the last controller in place.
    if (scene == s.map) s.controller = BattleData::GetModeController();
}

}  // namespace

// The state owns the controller: the pointer is good until the next one replaces it, and null
// before the first.
GameMode::GameModeController* BattleData::CurrentModeController() {
    return state->controller.get();
}
// A reference into the state, so callers can change the mode data in place.
GameMode::GameModeData& BattleData::CurrentModeData() {
    return state->data;
}
std::string& BattleData::CurrentMapName() {
    return state->map;
}
bool& BattleData::IsInBattle() {
    return state->inBattle;
}

void BattleData::Hook() {
    // A second subscription would build the controller twice for each load.
    if (state->hooked) return;
    state->hooked = true;
    engine::SceneManager::sceneLoaded().Subscribe(OnSceneLoaded);
}

std::unique_ptr<GameMode::GameModeController> BattleData::GetModeController() {
    using GameMode::GameModeType;
    switch (state->data.ModeType()) {
        case GameModeType::Test:
            return std::make_unique<TestModeController>(state->data);
        case GameModeType::Traffic:
            return std::make_unique<GameMode::TrafficModeController>(state->data);
        case GameModeType::Free:
            return std::make_unique<GameMode::FreeModeController>(state->data);
        default:
            engine::LogError("[BattleData::GetModeController] No controller for mode {}",
                             int(state->data.ModeType()));
            return nullptr;
    }
}

void BattleData::StartGameMode(GameMode::GameModeType mode) {
    const mv_GameData* data = mv_GameData::Instance();
    if (!data) {
        engine::LogError("[BattleData::StartGameMode] No game data");
        return;
    }
    auto it = data->ModeData().find(mode);
    if (it == data->ModeData().end() || it->second.AvailableMaps().empty()) {
        engine::LogError("[BattleData::StartGameMode] Mode {} has no map", int(mode));
        return;
    }
    // The checks above return before the state is touched, so after a failure the previous choice
    // still stands.
    state->data = it->second;
    const auto& maps = state->data.AvailableMaps();
    // Relies on Range leaving out its upper bound: with three maps the index is 0 to 2.
    state->map = maps[size_t(engine::Random::Range(0, int(maps.size())))];
    // Comes before the check below, which reads CountMatch, so that this match is counted in it.
    services::PlayerStat::AddCountMatch(1);
    const services::RewardSettingsAds& ads = services::AdSettings();
    if (!ads.OffersBeforeBattle(services::PlayerStat::CountAppLogin(),
                                services::PlayerStat::CountMatch())) {
        LoadLevel(kCityScene);
        return;
    }
    // Both callbacks load the city, so the battle starts whichever one runs; only the first also
    // restarts the timer.
    services::AdvertisingViewer::Instance().ShowSkipping(
        services::AdsCallPlace::BeforeBattle,
        [] {
            services::InterstitialAdsShowTimer::Restart();
            LoadLevel(kCityScene);
        },
        [] { LoadLevel(kCityScene); }, nullptr);
}

void BattleData::Leave() {
    LoadLevel(kMenuScene);
}

void BattleData::LoadLevel(const std::string& sceneName) {
    // Set before loading begins; any scene but the city clears it, which is how Leave ends a
    // battle.
    state->inBattle = sceneName == kCityScene;
    LevelLoader::LoadLevel(sceneName);
}
