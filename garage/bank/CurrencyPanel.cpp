/*
 * Displays the two balances and offers currency for an ad during play. CurrencyPanel listens to
 * BankAccount and redraws on each update, so code that changes a balance need not know about the
 * panel; its buttons lead to the bank.
 */
#include "garage/bank/CurrencyPanel.h"

#include "framework/audio/AudioManager.h"
#include "garage/bank/BankWindow.h"
#include "garage/wallet/BankAccount.h"
#include "services/ads/RewardSettingsAds.h"

void CurrencyPanel::Awake() {
    // The arguments are ignored: both balances are read afresh, whichever one changed.
    BankAccount::OnUpdated.Subscribe(*this, [this](CurrencyType, int) {
        SetCurrency();
        if (auto* audio = Audio::AudioManager::Instance())
            audio->PlayOneShot(Audio::AudioType::Coins);
    });
    if (_softButton)
        _softButton->onClick.Subscribe(*this, [] { BankWindow::TryShow(CurrencyType::Soft); });
    if (_hardButton)
        _hardButton->onClick.Subscribe(*this, [] { BankWindow::TryShow(CurrencyType::Hard); });
    // Fills the counters at once, without the coin sound, since the handler above runs only on an
    // update.
    SetCurrency();
}

void CurrencyPanel::SetCurrency() {
    if (_softCurrencyCount)
        _softCurrencyCount->SetText(std::to_string(BankAccount::GetBalance(CurrencyType::Soft)));
    if (_hardCurrencyCount)
        _hardCurrencyCount->SetText(std::to_string(BankAccount::GetBalance(CurrencyType::Hard)));
}

void InGameAdvertUI::Start() {
    const auto& rewards = services::AdSettings().Rewards;
    // Each reward is a pair, soft amount first and hard second. A place with no entry keeps the
    // label's existing text, and its button is still connected.
    if (auto it = rewards.find(_placeCallAdvertising); it != rewards.end() && _label)
        _label->SetText("+ " + std::to_string(_currencyType == CurrencyType::Hard
                                                  ? it->second.second
                                                  : it->second.first));
    if (_button)
        _button->onClick.Subscribe(*this, [this] {
            BankAccount::TryAddForAd(_currencyType, _placeCallAdvertising, -1, nullptr, nullptr);
        });
}
