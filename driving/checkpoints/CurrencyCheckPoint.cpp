/*
 * Settles currency, model and amount in AwakeOpen, writes the labels in Start, and acts when a
 * vehicle enters the trigger. A plain pick-up pays and completes on the spot. One for ads only
 * shows an offer, and completes when the offer's callback runs.
 */
#include "driving/checkpoints/CurrencyCheckPoint.h"

#include "driving/checkpoints/Payout.h"
#include "driving/checkpoints/WatchAdSettings.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/Reward.h"
#include "driving/ui/WatchAd.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/gamedata/mv_GameData.h"
#include "services/ads/RewardSettingsAds.h"

namespace CheckPoints {

void CurrencyCheckPoint::Fields(engine::FieldList& field) {
    CheckPoint::Fields(field);
    field("_softModel", _softModel);
    field("_hardModel", _hardModel);
    field("_adContainer", _adContainer);
    field("_currency", _currency);
    field("_softColour", _softColour);
    field("_hardColour", _hardColour);
    field("_isForAds", _isForAds);
}

void CurrencyCheckPoint::AwakeOpen() {
    _isSoft = _currency == CurrencyType::Soft;
    if (_softModel) _softModel->SetActive(_isSoft);
    if (_hardModel) _hardModel->SetActive(!_isSoft);
    if (_isForAds) {
        const auto& rewards = services::AdSettings().Rewards;
        auto it = rewards.find(services::AdvertisingCallPlace::InGame);
        // The pair holds the soft amount first and the hard one second; a place with no entry
        // gives 0.
        _rewardCount = it == rewards.end() ? 0 : _isSoft ? it->second.first : it->second.second;
    } else if (auto* data = mv_GameData::Instance()) {
        // Without game data the amount keeps its initial 0.
        _rewardCount = _isSoft ? data->CheckPointRewardSoft : data->CheckPointRewardHard;
    }
}

void CurrencyCheckPoint::Start() {
    // A plain pick-up hides its ad container and leaves its reward labels untouched.
    if (!_isForAds) {
        if (_adContainer) _adContainer->SetActive(false);
        return;
    }
    const engine::Color colour = _isSoft ? _softColour : _hardColour;
    for (const auto& label : rewardTexts) {
        if (!label) continue;
        label->SetText("+ " + std::to_string(_rewardCount));
        label->color = colour;
        label->GetObject().SetActive(true);
    }
}

void CurrencyCheckPoint::OnEnterTrigger(engine::Collider& collider) {
    if (VehicleOf(collider)) Collect();
}

void CurrencyCheckPoint::OnExitTrigger(engine::Collider& collider) {
    // Other colliders leaving the volume must not close an offer the driver is still looking at.
    if (!VehicleOf(collider)) return;
    auto* panels = guiController();
    if (auto* panel = panels ? panels->WatchAd() : nullptr) panel->Hide();
}

void CurrencyCheckPoint::Collect() {
    auto* panels = guiController();
    if (_isForAds) {
        const CurrencyType currency = _currency;
        const int reward = _rewardCount;
        // The callback may run after this object is gone, so it holds a handle it can test, plus
        // its own copies of currency and amount.
        engine::Handle<CurrencyCheckPoint> self(this);
        GUI::WatchAdSettings offer(
            currency, reward,
            [self, currency, reward] {
                if (!self) return;
                self->Complete();
                auto* gui = self->guiController();
                if (auto* panel = gui ? gui->Reward() : nullptr) panel->Show(currency, reward);
            },
            nullptr, nullptr);
        // Without a panel no offer is made, and the pick-up stays open for another pass.
        if (auto* panel = panels ? panels->WatchAd() : nullptr) panel->Show(offer);
        return;
    }
    // The panel is optional; the amount is paid without it too. Complete comes last because it
    // deactivates this object.
    if (auto* panel = panels ? panels->Reward() : nullptr) panel->Show(_currency, _rewardCount);
    Payout::Add(_currency, _rewardCount);
    Complete();
}

}  // namespace CheckPoints
