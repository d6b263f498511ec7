/*
 * Shows the bank window on a chosen currency and fills its ad offers. Callers use the static
 * TryShow or ShowShortOf, which find or open the window through the window manager and finish in
 * OpenTab; the tab buttons call OpenTab directly. BankAdvertItemUI works on its own, passing its
 * currency to BankAccount when pressed.
 */
#include "garage/bank/BankWindow.h"

#include "framework/localization/mv_Localization.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/WindowManager.h"
#include "garage/wallet/BankAccount.h"
#include "services/ServiceHooks.h"
#include "services/ads/RewardSettingsAds.h"

void BankWindow::Fields(engine::FieldList& field) {
    BaseWindow::Fields(field);
    field("_tabs", _tabs);
    field("_tabIcons", _tabIcons);
    field("_softTab", _softTab);
    field("_hardTab", _hardTab);
    field("_closeButton", _closeButton);
}

void BankWindow::Awake() {
    BaseWindow::Awake();
    IsPopUp = true;
    if (_softTab) _softTab->onClick.Subscribe(*this, [this] { OpenTab(CurrencyType::Soft); });
    if (_hardTab) _hardTab->onClick.Subscribe(*this, [this] { OpenTab(CurrencyType::Hard); });
    if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { Hide(); });
}

void BankWindow::TryShow(CurrencyType currency) {
    if (!services::IsOnline()) {
        GlobalMessage::ShowMessage(
            mv_Localization::GetLocalizedText(NO_CONNECTION_ERROR_MESSAGE_KEY), kMessageSeconds);
        return;
    }
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    // A bank that is already open just changes tab instead of being shown a second time.
    if (auto* shown = manager->GetWindowByType<BankWindow>(); shown && shown->isShown) {
        shown->OpenTab(currency);
        return;
    }
    if (auto* bank = manager->ShowWindow<BankWindow>()) bank->OpenTab(currency);
}

void BankWindow::ShowShortOf(CurrencyType currency) {
    GlobalMessage::ShowMessage(mv_Localization::GetLocalizedText(NOT_ENOUGH_KEY), kMessageSeconds);
    // TryShow would put up its connection message when offline, replacing the one just shown; the
    // test here lets "not enough" stay.
    if (services::IsOnline()) TryShow(currency);
}

void BankWindow::OpenTab(CurrencyType currency) {
    // Everything is switched off first, so whichever tab was open before, one at most is left on.
    for (auto& tab : _tabs)
        if (tab) tab->SetActive(false);
    for (auto& icon : _tabIcons)
        if (icon) icon->color = GREY_COLOR;
    // Soft gives 0 and any other currency 1. For Hard, the second tab and a gold icon come on, the
    // hard button stops taking presses and the soft one accepts them. Lists shorter than two are
    // tolerated by the size tests.
    size_t index = currency == CurrencyType::Soft ? 0 : 1;
    if (index < _tabs.size() && _tabs[index]) _tabs[index]->SetActive(true);
    if (index < _tabIcons.size() && _tabIcons[index])
        _tabIcons[index]->color = index == 0 ? GREEN_COLOR : GOLD_COLOR;
    if (_softTab) _softTab->SetInteractable(index != 0);
    if (_hardTab) _hardTab->SetInteractable(index != 1);
}

void BankAdvertItemUI::Start() {
    const auto& settings = services::AdSettings();
    int amount = _currencyType == CurrencyType::Soft ? settings.SoftBankAdsReward
                                                     : settings.HardBankAdsReward;
    if (_count) _count->SetText(std::to_string(amount));
    if (_button)
        _button->onClick.Subscribe(*this, [this] {
            BankAccount::TryAddForAd(_currencyType, services::AdvertisingCallPlace::Bank, -1,
                                     nullptr, nullptr);
        });
}
