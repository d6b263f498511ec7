#pragma once
// Where the checkpoints, panels and races pay: the player's wallet, reached
// from here only, so the driving scene has one line to the garage.

#include <functional>

#include "vehicle/catalogue/CurrencyType.h"

namespace CheckPoints {

class Payout {
public:
    /// Credits the amount at once.
    static void Add(CurrencyType currency, int amount);
    /// Credits the amount once a rewarded ad has been watched to its reward,
    /// then runs `onSuccess`; an ad that fails or cannot be shown pays nothing.
    static void AddForAd(CurrencyType currency, int amount, std::function<void()> onSuccess);
    /// Credits the amount from the pause menu's ad settings for a watched ad.
    static void AddPauseMenuForAd(CurrencyType currency);
    static int Balance(CurrencyType currency);
};

}  // namespace CheckPoints
