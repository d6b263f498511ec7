/*
 * Passes payments and balance queries on to BankAccount, with the ad's place fixed by the method
 * that is called.
 */
#include "driving/checkpoints/Payout.h"

#include "garage/wallet/BankAccount.h"

namespace CheckPoints {

void Payout::Add(CurrencyType currency, int amount) {
    BankAccount::AddValue(currency, amount);
}

void Payout::AddForAd(CurrencyType currency, int amount, std::function<void()> onSuccess) {
    // Only onSuccess can tell the caller how the ad ended; the last argument is null.
    BankAccount::TryAddForAd(currency, services::AdvertisingCallPlace::InGame, amount,
                             std::move(onSuccess), nullptr);
}

void Payout::AddPauseMenuForAd(CurrencyType currency) {
    BankAccount::TryAddForAd(currency, services::AdvertisingCallPlace::PauseMenu, -1, nullptr,
                             nullptr);
}

int Payout::Balance(CurrencyType currency) {
    return BankAccount::GetBalance(currency);
}

}  // namespace CheckPoints
