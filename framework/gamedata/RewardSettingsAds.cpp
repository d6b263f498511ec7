/*
 * Holds the rules for when an ad is offered and the table of what watching one pays. Loading fills
 * the authored fields through Fields, and Init then gathers the reward pairs into Rewards by
 * place. The Offers methods leave the table alone: they compare counters passed in by the caller
 * with the authored divisors, and keep no count themselves.
 */
#include "framework/gamedata/RewardSettingsAds.h"

namespace Source::Scripts::Advert::SettingsLaunchAds {

// Copies the numbers, so a reward field changed later shows in Rewards only after another Init.
// Assigning the whole map makes repeated calls harmless.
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

// Rewards is left out because Init derives it from these fields.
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

// The divisor is tested first, which also keeps the remainder from dividing by zero. A count of 0
// is a multiple of any positive divisor: with 3, the counts 0, 3 and 6 pass while 1 and 2 do not.
bool RewardSettingsAds::IsMultiple(int count, int divisor) {
    return divisor > 0 && count % divisor == 0;
}

bool RewardSettingsAds::OffersBeforeBattle(int countAppLogin, int countMatch) const {
    // With ShowAdsAppLogin at 2, the third launch and later ones offer before any drive, even when
    // ShowAdsEntryMatch is 0. Launches 1 and 2 fall through to the drive count.
    if (countAppLogin > ShowAdsAppLogin) return true;
    return IsMultiple(countMatch, ShowAdsEntryMatch);
}

bool RewardSettingsAds::OffersOnQuit(int countMatch) const {
    return IsMultiple(countMatch, ShowAdsQuitMatch);
}

// Adding 1 counts the present win along with the earlier declines. With ShowAdsWinRace at 3, no
// declines gives 1 and no offer, while two declines give 3 and an offer.
bool RewardSettingsAds::OffersAfterRaceWin(int declines) const {
    return IsMultiple(declines + 1, ShowAdsWinRace);
}

}  // namespace Source::Scripts::Advert::SettingsLaunchAds
