/*
 * Routes the game's payments and charges through two Race::Currency balances, held in a map that
 * is filled on first use. Public calls reach a balance through Find, which logs an unknown
 * currency and returns null. The car, upgrade and paint purchases only look up a price and pass it
 * to TryBuy, so the checks and the OnUpdated event live in one place. Events are raised after the
 * balance has changed, so handlers read the new value.
 */
#include "garage/wallet/BankAccount.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/gamedata/mv_GameData.h"
#include "garage/wallet/Currency.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/ads/RewardSettingsAds.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/upgrade/UpgradeController.h"

engine::Event<CurrencyType, int> BankAccount::OnUpdated;
engine::Event<CurrencyType, int> BankAccount::OnCredited;

namespace {

// The start balances and the paint price of the game-data asset; its
// defaults when the asset is missing.
struct GameDataPrices {
    int StartSoftValue = 1000;
    int StartHardValue = 0;
    int SoftPriceForCustomize = 250;
};

GameDataPrices ReadGameDataPrices() {
    GameDataPrices prices;
    if (const mv_GameData* data = mv_GameData::Instance()) {
        prices.StartSoftValue = data->StartSoftValue;
        prices.StartHardValue = data->StartHardValue;
        prices.SoftPriceForCustomize = data->SoftPriceForCustomize;
    }
    return prices;
}

engine::Static<std::map<CurrencyType, Race::Currency>> bankCard;

// The comma expression registers the reset handler during static initialisation and yields true
// for the constant. On a reset the events lose their subscribers.
const bool kReset = (engine::OnResetStatics([] {
                         BankAccount::OnUpdated.Clear();
                         BankAccount::OnCredited.Clear();
                     }),
                     true);

// An empty map means not yet read. The start values matter only for a key the store does not hold;
// otherwise Currency loads the stored balance.
std::map<CurrencyType, Race::Currency>& BankCard() {
    if (bankCard->empty()) {
        GameDataPrices prices = ReadGameDataPrices();
        bankCard->emplace(CurrencyType::Soft,
                          Race::Currency(BankAccount::SOFT_PREFS_KEY, prices.StartSoftValue));
        bankCard->emplace(CurrencyType::Hard,
                          Race::Currency(BankAccount::HARD_PREFS_KEY, prices.StartHardValue));
    }
    return *bankCard;
}

Race::Currency* Find(CurrencyType currency, const char* caller) {
    auto& card = BankCard();
    auto it = card.find(currency);
    if (it != card.end()) return &it->second;
    engine::LogError("[BankAccount::{}] No balance of currency {}", caller, int(currency));
    return nullptr;
}

}  // namespace

int BankAccount::GetBalance(CurrencyType currency) {
    Race::Currency* balance = Find(currency, "GetBalance");
    return balance ? balance->Balance() : 0;
}

void BankAccount::AddValue(CurrencyType currency, int value) {
    Race::Currency* balance = Find(currency, "AddValue");
    if (!balance) return;
    if (value < 0) {
        engine::LogError("[BankAccount::AddValue] Refused a negative credit of {}", value);
        return;
    }
    // The amount added can be less than asked: with 10 left below INT_MAX, a credit of 50 adds 10.
    // At the very top it is 0, which still raises OnUpdated but not OnCredited.
    int added = balance->Add(value);
    OnUpdated.Raise(currency, added);
    if (added > 0) OnCredited.Raise(currency, added);
}

bool BankAccount::TryBuy(CurrencyType priceType, int value) {
    Race::Currency* balance = Find(priceType, "TryBuy");
    if (!balance) return false;
    if (value < 0) {
        engine::LogError("[BankAccount::TryBuy] Refused a negative price of {}", value);
        return false;
    }
    // A price of 0 succeeds and raises OnUpdated with 0.
    if (!balance->Remove(value)) return false;
    OnUpdated.Raise(priceType, value);
    return true;
}

bool BankAccount::TryBuyCar(int carId) {
    const CarDataNew::CarData* car = CarDataNew::CarStorageNew::Instance().Find(carId);
    if (!car) {
        engine::LogError("[BankAccount::TryBuyCar] No car {} in the catalogue", carId);
        return false;
    }
    return TryBuy(car->General.PriceType, car->General.Price);
}

bool BankAccount::TryUpgradeLevel(const Upgrade::PanelInfo& info) {
    if (!info.NextLevelData) return false;
    return TryBuy(info.NextLevelData->PriceType(), info.NextLevelData->Price());
}

bool BankAccount::TryApplyCustomize() {
    // The price is read from the game data on each call, not kept with the balances.
    return TryBuy(CurrencyType::Soft, ReadGameDataPrices().SoftPriceForCustomize);
}

void BankAccount::TryAddForAd(CurrencyType currency, services::AdvertisingCallPlace place,
                              int value, std::function<void()> onSuccess,
                              std::function<void()> onFail) {
    if (value < 0) {
        // The amount is fixed now, before the ad is shown.
        const auto& rewards = services::AdSettings().Rewards;
        auto it = rewards.find(place);
        value = 0;
        // Each place holds a pair, soft amount first and hard second: for {100, 5} a Hard reward
        // pays 5 and any other currency 100. A place without an entry pays 0.
        if (it != rewards.end())
            value = currency == CurrencyType::Hard ? it->second.second : it->second.first;
    }
    services::AdvertisingViewer::Instance().ShowRewarded(
        [currency, value, onSuccess = std::move(onSuccess)] {
            // The credit goes in before the callback, so onSuccess already sees the new balance.
            AddValue(currency, value);
            if (onSuccess) onSuccess();
        },
        [onFail = std::move(onFail)] {
            if (onFail) onFail();
        },
        nullptr);
}

void BankAccount::Forget() {
    // Emptying the map makes the next BankCard call build both balances again; pointers obtained
    // from Find before this are no longer valid.
    bankCard->clear();
}
