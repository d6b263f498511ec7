#pragma once
// The kinds of ad, the places that ask for an interstitial, and the places
// that pay for a rewarded ad.

#include <functional>

#include "framework/gamedata/RewardSettingsAds.h"

namespace services {

enum class AdType { Rewarded = 0, Skippable = 1 };

enum class AdsCallPlace {
    Undefined = 0,
    BeforeBattle = 1,
    AfterBattle = 2,
    GetDailyReward = 3,
    Settings = 4,
    TimerInGame = 5,
    RaceWin = 6,
};

// The game data keys its rewarded-ad pay by these places.
using ::AdvertisingCallPlace;

using AdAction = std::function<void()>;

}  // namespace services
