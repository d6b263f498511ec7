/*
 * Offers a currency reward for an ad: Show fills the parts of the offered currency and keeps the
 * settings, and a click closes the panel and hands currency, amount and handler to the payout.
 */
#include "driving/ui/WatchAd.h"

#include "driving/checkpoints/Payout.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace CheckPoints::GUI {

void WatchAd::Fields(engine::FieldList& field) {
    field("_softReward", _softReward);
    field("_hardReward", _hardReward);
    field("_softBack", _softBack);
    field("_hardBack", _hardBack);
    field("_adButton", _adButton);
}

void WatchAd::Awake() {
    if (_adButton) _adButton->onClick.Subscribe(*this, [this] { OnAdClick(); });
}

void WatchAd::Show(const WatchAdSettings& settings) {
    const std::string amount = std::to_string(settings.Reward());
    if (settings.Currency() == CurrencyType::Hard) {
        if (_hardReward) _hardReward->SetText(amount);
        if (_hardBack) _hardBack->SetActive(true);
    } else if (settings.Currency() == CurrencyType::Soft) {
        if (_softReward) _softReward->SetText(amount);
        if (_softBack) _softBack->SetActive(true);
    }
    _settings = settings;
    RaiseShown();
    GetObject().SetActive(true);
}

void WatchAd::Hide() {
    RaiseHidden();
    GetObject().SetActive(false);
    // Both go off whichever was on, because Show turns on the one it needs and leaves the other as
    // it is.
    if (_softBack) _softBack->SetActive(false);
    if (_hardBack) _hardBack->SetActive(false);
}

void WatchAd::OnAdClick() {
    // A copy, so a new Show made by a listener of Hidden cannot change what this click pays for.
    const WatchAdSettings settings = _settings;
    Hide();
    Payout::AddForAd(settings.Currency(), settings.Reward(), settings.OnYesClick());
}

}  // namespace CheckPoints::GUI
