#pragma once
// The advertising settings authored in the game-data asset: what each
// rewarded-ad place pays in soft and hard currency, how often interstitials
// come around drives and race wins, and the in-game interstitial interval of
// each scene, and the pacing rules that read those counters' divisors.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"

/// The places that pay rewarded-ad income.
enum class AdvertisingCallPlace {
    MenuMain = 0,
    Bank = 1,
    InGame = 2,
    PauseMenu = 3,
    ForRateUs = 4,
    Mission = 5,
    MultiplayerWin = 6,
    MultiplayerLose = 7,
};

namespace Source::Scripts::Advert::SettingsLaunchAds {

struct InterstitialSettingsAds {
    std::string showSceneName;         // compared exactly with the active scene's name
    float timeBetweenShowSeconds = 0;  // real seconds between in-game interstitials

    void Fields(engine::FieldList& field) {
        field("showSceneName", showSceneName);
        field("timeBetweenShowSeconds", timeBetweenShowSeconds);
    }
};

struct RewardSettingsAds {
    int SoftAfterMissionAdsReward = 0, HardAfterMissionAdsReward = 0;
    int SoftAfterMultiplayerWinAdsReward = 0, HardAfterMultiplayerWinAdsReward = 0;
    int SoftAfterMultiplayerLoseAdsReward = 0, HardAfterMultiplayerLoseAdsReward = 0;
    int SoftMenuMainAdsReward = 0, HardMenuMainAdsReward = 0;
    int SoftBankAdsReward = 0, HardBankAdsReward = 0;
    int SoftInGameAdsReward = 0, HardInGameAdsReward = 0;
    int SoftPauseMenuAdsReward = 0, HardPauseMenuAdsReward = 0;
    int SoftForRateUsAdsReward = 0, HardForRateUsAdsReward = 0;
    float DelayFirstShowScene = 0;  // real seconds before the first in-game interstitial
    int ShowAdsQuitMatch = 1;       // divisors: 0 or less shows no ad
    int ShowAdsWinRace = 1;
    int ShowAdsEntryMatch = 1;
    int ShowAdsAppLogin = 0;
    std::vector<InterstitialSettingsAds> interstitialSettingsAds;

    /// {soft, hard} per place; built by Init().
    std::map<AdvertisingCallPlace, std::pair<int, int>> Rewards;

    void Init();
    /// Init() on the given settings (the game-data asset calls it once on load).
    static void Init(RewardSettingsAds& settings) { settings.Init(); }

    void Fields(engine::FieldList& field);

    /// True when `count` is a multiple of `divisor`; never for a divisor of 0
    /// or less, so such a gate shows no ad.
    static bool IsMultiple(int count, int divisor);
    /// Before a drive: past the launch count every drive, else every
    /// ShowAdsEntryMatch-th drive.
    bool OffersBeforeBattle(int countAppLogin, int countMatch) const;
    /// Leaving a drive: every ShowAdsQuitMatch-th drive.
    bool OffersOnQuit(int countMatch) const;
    /// After a won race whose double reward was declined `declines` times before.
    bool OffersAfterRaceWin(int declines) const;
};

}  // namespace Source::Scripts::Advert::SettingsLaunchAds
