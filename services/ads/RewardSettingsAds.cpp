#include "services/ads/RewardSettingsAds.h"

#include "engine/core/Fields.h"
#include "services/ServiceHooks.h"

namespace services {

const RewardSettingsAds& AdSettings() {
    if (Hooks().adSettings)
        if (const RewardSettingsAds* settings = Hooks().adSettings()) return *settings;
    static const RewardSettingsAds defaults = [] {
        RewardSettingsAds made;
        made.Init();
        return made;
    }();
    return defaults;
}

void InterstitialSettingsAds::Fields(engine::FieldList& field) {
    field("showSceneName", showSceneName);
    field("timeBetweenShowSeconds", timeBetweenShowSeconds);
}

void RewardSettingsAds::Init() {
    using P = AdvertisingCallPlace;
    Rewards = {
        {P::Bank, {SoftBankAdsReward, HardBankAdsReward}},
        {P::InGame, {SoftInGameAdsReward, HardInGameAdsReward}},
        {P::MenuMain, {SoftMenuMainAdsReward, HardMenuMainAdsReward}},
        {P::PauseMenu, {SoftPauseMenuAdsReward, HardPauseMenuAdsReward}},
        {P::ForRateUs, {SoftForRateUsAdsReward, HardForRateUsAdsReward}},
        {P::Mission, {SoftAfterMissionAdsReward, HardAfterMissionAdsReward}},
        {P::MultiplayerWin, {SoftAfterMultiplayerWinAdsReward, HardAfterMultiplayerWinAdsReward}},
        {P::MultiplayerLose,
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
}

bool RewardSettingsAds::IsMultiple(int count, int divisor) {
    return divisor > 0 && count % divisor == 0;
}

bool RewardSettingsAds::OffersBeforeBattle(int countAppLogin, int countMatch) const {
    if (countAppLogin > ShowAdsAppLogin) return true;
    return IsMultiple(countMatch, ShowAdsEntryMatch);
}

bool RewardSettingsAds::OffersOnQuit(int countMatch) const {
    return IsMultiple(countMatch, ShowAdsQuitMatch);
}

bool RewardSettingsAds::OffersAfterRaceWin(int declines) const {
    return IsMultiple(declines + 1, ShowAdsWinRace);
}

}  // namespace services
