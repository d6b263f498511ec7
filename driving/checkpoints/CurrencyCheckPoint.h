#pragma once
// A pick-up of soft or hard currency: driving through pays at once, or,
// when marked for ads, offers the amount for a rewarded ad.

#include "driving/checkpoints/CheckPoint.h"
#include "engine/core/Math.h"
#include "vehicle/catalogue/CurrencyType.h"

namespace CheckPoints {

class CurrencyCheckPoint : public CheckPoint {
public:
    engine::Handle<engine::Object> _softModel, _hardModel, _adContainer;
    CurrencyType _currency = CurrencyType::Soft;
    engine::Color _softColour{0.3f, 0.9f, 0.4f, 1.0f};
    engine::Color _hardColour{0.3f, 0.7f, 1.0f, 1.0f};
    bool _isForAds = false;

    void Fields(engine::FieldList& field) override;
    std::string Kind() const override { return "currency"; }

    int RewardCount() const { return _rewardCount; }
    bool IsSoft() const { return _isSoft; }
    /// A pass by a vehicle: the pay-out, or the ad offer.
    void Collect();

protected:
    void AwakeOpen() override;
    void Start() override;
    void OnEnterTrigger(engine::Collider& collider) override;
    void OnExitTrigger(engine::Collider& collider) override;

private:
    int _rewardCount = 0;
    bool _isSoft = true;
};

}  // namespace CheckPoints
