#pragma once
// The kinds of ad, the places that ask for an interstitial, and the places
// that pay for a rewarded ad.

#include <functional>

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

using AdAction = std::function<void()>;

}  // namespace services
