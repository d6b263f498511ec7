#pragma once
// The player's wallet of soft and hard currency: the one place where the game
// pays and charges. Every change is stored at once and announced on
// OnUpdated with its size (positive for charges too), which the currency
// displays hear. Built on first use; main thread only.
//
// A balance never wraps round (credits stop at the largest balance), and a
// negative price or credit is refused, so no charge can pay the player.

#include <functional>

#include "engine/core/Event.h"
#include "services/ads/AdTypes.h"
#include "vehicle/catalogue/CurrencyType.h"

namespace Upgrade {
struct PanelInfo;
}

class BankAccount {
public:
    static constexpr const char* SOFT_PREFS_KEY = "Soft";
    static constexpr const char* HARD_PREFS_KEY = "Hard";

    /// (currency, size of the change); handlers run in subscription order.
    static engine::Event<CurrencyType, int> OnUpdated;
    /// (currency, amount really added): credits only, after OnUpdated.
    static engine::Event<CurrencyType, int> OnCredited;

    /// The balance of Soft or Hard; 0, with an error logged, for any other.
    static int GetBalance(CurrencyType currency);
    /// Credits `value` (0 or more) and announces what was added.
    static void AddValue(CurrencyType currency, int value);
    /// Charges `value` when the balance covers it; a short balance or a
    /// negative price changes nothing, raises nothing and returns false.
    static bool TryBuy(CurrencyType priceType, int value);
    /// Charges the catalogue price of a car; does not add it to the garage.
    static bool TryBuyCar(int carId);
    /// Charges the next level of an upgrade row; false at the top level.
    static bool TryUpgradeLevel(const Upgrade::PanelInfo& info);
    /// Charges the soft price of a paint job.
    static bool TryApplyCustomize();

    /// Drops the balances read, so that the next use reads the store again.
    static void Forget();

    /// Credits `value` (or, when it is negative, the amount the ad settings
    /// pay at `place`) once a rewarded ad has been watched to its reward, then
    /// calls `onSuccess`. An ad closed early credits nothing and calls
    /// `onFail`; when no ad can be shown at all, neither runs.
    static void TryAddForAd(CurrencyType currency, services::AdvertisingCallPlace place, int value,
                            std::function<void()> onSuccess, std::function<void()> onFail);
};
