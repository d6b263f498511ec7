#include "garage/wallet/AdRewardSettings.h"

#include <optional>

#include "engine/core/Statics.h"
#include "framework/gamedata/mv_GameData.h"
#include "services/ServiceHooks.h"
#include "services/ads/RewardSettingsAds.h"

namespace garage {
namespace {

engine::Static<std::optional<services::RewardSettingsAds>> converted;

const services::RewardSettingsAds* FromGameData() {
    if (*converted) return &**converted;
    const mv_GameData* data = mv_GameData::Instance();
    if (!data) return nullptr;
    const auto& from = data->advertisingSettings;
    services::RewardSettingsAds to;
    to.SoftAfterMissionAdsReward = from.SoftAfterMissionAdsReward;
    to.HardAfterMissionAdsReward = from.HardAfterMissionAdsReward;
    to.SoftAfterMultiplayerWinAdsReward = from.SoftAfterMultiplayerWinAdsReward;
    to.HardAfterMultiplayerWinAdsReward = from.HardAfterMultiplayerWinAdsReward;
    to.SoftAfterMultiplayerLoseAdsReward = from.SoftAfterMultiplayerLoseAdsReward;
    to.HardAfterMultiplayerLoseAdsReward = from.HardAfterMultiplayerLoseAdsReward;
    to.SoftMenuMainAdsReward = from.SoftMenuMainAdsReward;
    to.HardMenuMainAdsReward = from.HardMenuMainAdsReward;
    to.SoftBankAdsReward = from.SoftBankAdsReward;
    to.HardBankAdsReward = from.HardBankAdsReward;
    to.SoftInGameAdsReward = from.SoftInGameAdsReward;
    to.HardInGameAdsReward = from.HardInGameAdsReward;
    to.SoftPauseMenuAdsReward = from.SoftPauseMenuAdsReward;
    to.HardPauseMenuAdsReward = from.HardPauseMenuAdsReward;
    to.SoftForRateUsAdsReward = from.SoftForRateUsAdsReward;
    to.HardForRateUsAdsReward = from.HardForRateUsAdsReward;
    to.DelayFirstShowScene = from.DelayFirstShowScene;
    to.ShowAdsQuitMatch = from.ShowAdsQuitMatch;
    to.ShowAdsWinRace = from.ShowAdsWinRace;
    to.ShowAdsEntryMatch = from.ShowAdsEntryMatch;
    to.ShowAdsAppLogin = from.ShowAdsAppLogin;
    for (const auto& entry : from.interstitialSettingsAds)
        to.interstitialSettingsAds.push_back({entry.showSceneName, entry.timeBetweenShowSeconds});
    to.Init();
    *converted = std::move(to);
    return &**converted;
}

}  // namespace

void UseGameDataAdSettings() {
    if (!services::Hooks().adSettings) services::Hooks().adSettings = FromGameData;
}

}  // namespace garage
