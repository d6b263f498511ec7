#include "framework/gamedata/RewardSettingsAds.h"

#include <algorithm>

namespace Source::Scripts::Advert::SettingsLaunchAds {

void RewardSettingsAds::Init() {
    Rewards = {
        {AdvertisingCallPlace::Bank, {SoftBankAdsReward, HardBankAdsReward}},
        {AdvertisingCallPlace::InGame, {SoftInGameAdsReward, HardInGameAdsReward}},
        {AdvertisingCallPlace::MenuMain, {SoftMenuMainAdsReward, HardMenuMainAdsReward}},
        {AdvertisingCallPlace::PauseMenu, {SoftPauseMenuAdsReward, HardPauseMenuAdsReward}},
        {AdvertisingCallPlace::ForRateUs, {SoftForRateUsAdsReward, HardForRateUsAdsReward}},
        {AdvertisingCallPlace::Mission, {SoftAfterMissionAdsReward, HardAfterMissionAdsReward}},
        {AdvertisingCallPlace::MultiplayerWin,
         {SoftAfterMultiplayerWinAdsReward, HardAfterMultiplayerWinAdsReward}},
        {AdvertisingCallPlace::MultiplayerLose,
         {SoftAfterMultiplayerLoseAdsReward, HardAfterMultiplayerLoseAdsReward}},
    };
}

void RewardSettingsAds::Fields(engine::FieldList& field) {
    field("SoftAfterMissionAdsReward", SoftAfterMissionAdsReward);
    field("HardAfterMissionAdsReward", HardAfterMissionAdsReward);
    field("SoftAfterMultiplayerWinAdsReward", SoftAfterMultiplayerWinAdsReward);
    field("HardAfterMultiplayerWinAdsReward", HardAfterMultiplayerWinAdsReward);
    field("SoftAfterMultiplayerLoseAdsReward", SoftAfterMultiplayerLoseAdsReward);
    field("HardAfterMultiplayerLoseAdsReward", HardAfterMultiplayerLoseAdsReward);
    field("SoftMenuMainAdsReward", SoftMenuMainAdsReward);
    field("HardMenuMainAdsReward", HardMenuMainAdsReward);
    field("SoftBankAdsReward", SoftBankAdsReward);
    field("HardBankAdsReward", HardBankAdsReward);
    field("SoftInGameAdsReward", SoftInGameAdsReward);
    field("HardInGameAdsReward", HardInGameAdsReward);
    field("SoftPauseMenuAdsReward", SoftPauseMenuAdsReward);
    field("HardPauseMenuAdsReward", HardPauseMenuAdsReward);
    field("SoftForRateUsAdsReward", SoftForRateUsAdsReward);
    field("HardForRateUsAdsReward", HardForRateUsAdsReward);
    field("DelayFirstShowScene", DelayFirstShowScene);
    field("ShowAdsQuitMatch", ShowAdsQuitMatch);
    field("ShowAdsWinRace", ShowAdsWinRace);
    field("ShowAdsEntryMatch", ShowAdsEntryMatch);
    field("ShowAdsAppLogin", ShowAdsAppLogin);
    field("interstitialSettingsAds", interstitialSettingsAds);
    if (field.Reading()) {
        // Divisors of the match and win counters: zero or less would never divide.
        ShowAdsQuitMatch = std::max(ShowAdsQuitMatch, 1);
        ShowAdsWinRace = std::max(ShowAdsWinRace, 1);
        ShowAdsEntryMatch = std::max(ShowAdsEntryMatch, 1);
    }
}

}  // namespace Source::Scripts::Advert::SettingsLaunchAds
