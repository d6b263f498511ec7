#pragma once
// The economy and mode tuning designers set, as one data asset ("GameData"):
// start balances, prices, rewards, the daily reward calendar, the data of
// each game mode and the advertising settings. Loaded on first use and kept
// for the run; code reads the fields directly.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "framework/gamedata/GameModeData.h"
#include "framework/gamedata/RewardItem.h"
#include "framework/gamedata/RewardSettingsAds.h"

class mv_GameData : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "GameData";

    struct SceneInfo {
        std::string ShowName;
        std::string m_Scene;
        std::string RealSceneName;
        void Fields(engine::FieldList& field) {
            field("ShowName", ShowName);
            field("m_Scene", m_Scene);
            field("RealSceneName", RealSceneName);
        }
    };

    /// A kit record the game keeps no instance of.
    struct GameModesEnabled {
        enum class OnRoundStartedSpawn { SpawnAfterSelectTeam = 0, WaitUntilRoundFinish = 1 };
        enum class OnPlayerDie { SpawnAfterDelay = 0, SpawnAfterRoundFinish = 1 };
        std::string ModeName;
        GameMode::GameModeType gameMode = GameMode::GameModeType::None;
        bool isEnabled = true;
        std::array<int, 4> GameGoalsOptions{50, 100, 150, 200};
        std::string GoalName = "Kills";
        OnRoundStartedSpawn onRoundStartedSpawn = OnRoundStartedSpawn::SpawnAfterSelectTeam;
        OnPlayerDie onPlayerDie = OnPlayerDie::SpawnAfterDelay;
        /// "{goal} {GoalName}".
        std::string GetGoalFullName(int goalID) const;
    };

    std::vector<SceneInfo> AllScenes;
    std::vector<GameMode::GameModeData> _modeData;
    int HardForRateUs = 4000;
    int SoftPriceForCustomize = 250;
    Source::Scripts::Advert::SettingsLaunchAds::RewardSettingsAds advertisingSettings;
    int CheckPointRewardSoft = 0;
    int CheckPointRewardHard = 0;
    std::vector<Reward::RewardItem> dailyRewards;
    int StartSoftValue = 1000;
    int StartHardValue = 0;

    void Fields(engine::FieldList& field) override;

    /// The loaded asset, or null when the resource is missing (the next read tries again).
    static mv_GameData* Instance();
    /// Builds the mode map and the advertising reward table.
    void OnStart();

    const std::map<GameMode::GameModeType, GameMode::GameModeData>& ModeData() const {
        return modeData_;
    }

private:
    std::map<GameMode::GameModeType, GameMode::GameModeData> modeData_;
};
