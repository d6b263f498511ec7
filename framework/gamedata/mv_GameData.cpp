/*
 * Loads the game-data asset on the first call of Instance() and keeps it in one shared slot.
 * OnStart then derives the mode map and the ad reward table from the loaded fields, so both are
 * ready before a caller gets the pointer.
 */
#include "framework/gamedata/mv_GameData.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace {
engine::Static<std::shared_ptr<mv_GameData>>& Data() {
    static engine::Static<std::shared_ptr<mv_GameData>> data;
    return data;
}
}  // namespace

// goalID is an index, not the goal itself: with the defaults, 1 gives "100 Kills". An index
// outside the four options makes at() throw.
std::string mv_GameData::GameModesEnabled::GetGoalFullName(int goalID) const {
    return fmt::format("{} {}", GameGoalsOptions.at(static_cast<size_t>(goalID)), GoalName);
}

void mv_GameData::Fields(engine::FieldList& field) {
    field("AllScenes", AllScenes);
    field("_modeData", _modeData);
    field("HardForRateUs", HardForRateUs);
    field("SoftPriceForCustomize", SoftPriceForCustomize);
    field("advertisingSettings", advertisingSettings);
    field("CheckPointRewardSoft", CheckPointRewardSoft);
    field("CheckPointRewardHard", CheckPointRewardHard);
    field("dailyRewards", dailyRewards);
    field("StartSoftValue", StartSoftValue);
    field("StartHardValue", StartHardValue);
}

// The slot keeps ownership; callers get a plain pointer they must not delete.
mv_GameData* mv_GameData::Instance() {
    auto& data = *Data();
    if (!data) {
        data = engine::Resources::Load<mv_GameData>(kResourcePath);
        if (data) data->OnStart();
    }
    return data.get();
}

void mv_GameData::OnStart() {
    modeData_.clear();
    for (const GameMode::GameModeData& mode : _modeData)
        modeData_.emplace(mode.ModeType(), mode);
    Source::Scripts::Advert::SettingsLaunchAds::RewardSettingsAds::Init(advertisingSettings);
}
