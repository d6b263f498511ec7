/*
 * Offers a reward that an ad can double, and pays a settled offer a single time. Show stores the
 * offer; a click copies it, hides the panel and pays: no pays the plain reward at once, yes waits
 * for the ad's callbacks. Both ways end in Payout::Add and the reward panel.
 */
#include "driving/ui/DoubleReward.h"

#include <memory>
#include <utility>

#include "driving/checkpoints/Payout.h"
#include "driving/race/RaceScene.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/Reward.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdvertisingViewer.h"

namespace CheckPoints::GUI {
namespace {

void ShowReward(CurrencyType currency, int amount) {
    auto* panels = Race::RaceScene::Panels();
    if (auto* panel = panels ? panels->Reward() : nullptr) panel->Show(currency, amount);
}

}  // namespace

void DoubleReward::Fields(engine::FieldList& field) {
    field("_reward", _reward);
    field("_yesButton", _yesButton);
    field("_noButton", _noButton);
}

void DoubleReward::Awake() {
    if (_yesButton) _yesButton->onClick.Subscribe(*this, [this] { OnYesClick(); });
    if (_noButton) _noButton->onClick.Subscribe(*this, [this] { OnNoClick(); });
}

bool DoubleReward::IsShown() const {
    return GetObject().ActiveSelf();
}

// A new offer while one is open settles the open one with its single
// reward, so no offer goes unpaid.
void DoubleReward::Show(const WatchAdSettings& settings) {
    // The exchange puts the new offer in place first and hands PaySingle the old one as a value of
    // its own.
    if (IsShown()) PaySingle(std::exchange(_settings, settings));
    _settings = settings;
    if (_reward) _reward->SetText(std::to_string(settings.Reward()));
    RaiseShown();
    GetObject().SetActive(true);
}

void DoubleReward::Hide() {
    RaiseHidden();
    GetObject().SetActive(false);
}

void DoubleReward::OnYesClick() {
    if (!IsShown()) return;
    // Copied before Hide, whose Hidden listeners could open another offer and overwrite _settings.
    const WatchAdSettings settings = _settings;
    Hide();
    if (settings.OnYesClick()) settings.OnYesClick()();
    const CurrencyType currency = settings.Currency();
    const int reward = settings.Reward();
    // Whichever way the ad ends, one pay-out only.
    auto paid = std::make_shared<bool>(false);
    // The callbacks share one flag through the pointer and do not capture the panel, so they do
    // not depend on its lifetime. With a reward of 100, a first callback that pays 200 leaves a
    // later one nothing to pay.
    auto pay = [paid, currency](int amount) {
        if (*paid) return;
        *paid = true;
        Payout::Add(currency, amount);
        ShowReward(currency, amount);
    };
    services::AdvertisingViewer::Instance().ShowRewarded([pay, reward] { pay(2 * reward); },
                                                         [pay, reward] { pay(reward); },
                                                         [pay, reward] { pay(reward); });
}

void DoubleReward::OnNoClick() {
    if (!IsShown()) return;
    const WatchAdSettings settings = _settings;
    Hide();
    PaySingle(settings);
}

void DoubleReward::PaySingle(const WatchAdSettings& settings) {
    Payout::Add(settings.Currency(), settings.Reward());
    if (settings.OnNoClick()) settings.OnNoClick()();
    ShowReward(settings.Currency(), settings.Reward());
}

void DoubleReward::Update() {
    // This can hold true over many frames; once OnYesClick has hidden the panel, further calls
    // return at its first check.
    if (ReturnHeld()) OnYesClick();
}

}  // namespace CheckPoints::GUI
