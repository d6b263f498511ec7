#pragma once
// The ad settings authored in the game data: what each rewarded-ad place pays,
// how often interstitials come around drives and race wins, and the interval
// of in-game interstitials per scene. The pacing rules live here too, so a
// divisor of 0 or less can never crash a caller: that gate simply shows no ad.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/AdTypes.h"

namespace engine {
class FieldList;
}

namespace services {

struct InterstitialSettingsAds {
    std::string showSceneName;         // compared exactly with the active scene's name
    float timeBetweenShowSeconds = 0;  // real time

    void Fields(engine::FieldList& field);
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
    float DelayFirstShowScene = 60;  // real seconds before the first in-game interstitial
    int ShowAdsQuitMatch = 1;
    int ShowAdsWinRace = 1;
    int ShowAdsEntryMatch = 1;
    int ShowAdsAppLogin = 0;
    std::vector<InterstitialSettingsAds> interstitialSettingsAds;

    /// {soft, hard} paid at each place; filled by Init().
    std::map<AdvertisingCallPlace, std::pair<int, int>> Rewards;

    void Init();
    void Fields(engine::FieldList& field);

    /// True when `count` is a positive multiple of `divisor`; never for a
    /// divisor of 0 or less.
    static bool IsMultiple(int count, int divisor);
    /// Before a drive: past the launch count every drive, else every
    /// ShowAdsEntryMatch-th drive.
    bool OffersBeforeBattle(int countAppLogin, int countMatch) const;
    /// Leaving a drive: every ShowAdsQuitMatch-th drive.
    bool OffersOnQuit(int countMatch) const;
    /// After a won race whose double reward was declined `declines` times before.
    bool OffersAfterRaceWin(int declines) const;
};

/// The game data's ad settings, or built-in defaults when none are connected.
const RewardSettingsAds& AdSettings();

}  // namespace services
