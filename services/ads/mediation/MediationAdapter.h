#pragma once
// The phone build's ad service over an advertising mediation service: one
// interstitial, one rewarded and one banner unit, loaded once the service is
// initialised and reloaded after every ad, so one of each is kept ready.
// Every ad event hides the facade's loading canvas, and every paid impression
// goes to analytics.

#include <memory>
#include <string>

#include "engine/platform/AdMediation.h"
#include "services/ads/AdsManager.h"

namespace services {

/// The interstitial unit and the callback of the interstitial on screen.
class InterstitialMediation {
public:
    explicit InterstitialMediation(engine::AdMediation& sdk);
    std::string AdId;
    void Load();
    void Show(AdAction onSuccess);

private:
    void RunPending();
    engine::AdMediation& sdk_;
    AdAction onSuccess_;
    bool subscribed_ = false;
};

/// The rewarded unit and the callbacks of the rewarded ad on screen.
class RewardedMediation {
public:
    explicit RewardedMediation(engine::AdMediation& sdk);
    std::string AdId;
    void Load();
    void Show(AdAction successCallback, AdAction onClose);

private:
    void Close();
    engine::AdMediation& sdk_;
    AdAction successCallback_;
    AdAction onClose_;
    bool rewarded_ = false;
    bool subscribed_ = false;
};

/// The banner unit, made at the top centre once the service is initialised.
class BannerMediation {
public:
    static constexpr float kWidth = 320;
    explicit BannerMediation(engine::AdMediation& sdk) : sdk_(sdk) {}
    std::string AdId;
    bool IsLoaded = false;
    void Load();
    void Show() { sdk_.ShowBanner(AdId); }
    void Hide() { sdk_.HideBanner(AdId); }

private:
    engine::AdMediation& sdk_;
};

class MediationAdapter : public AdsManager {
public:
    explicit MediationAdapter(std::unique_ptr<engine::AdMediation> sdk);

    bool IsSupportAndReady(AdType adType) override;
    void Init(AdAction callback) override;
    void ShowRewarded(AdAction successCallback, AdAction failCallback) override;
    void ShowSkipped(AdAction callback) override;
    void ShowBanner() override { banner_.Show(); }
    void HideBanner() override { banner_.Hide(); }
    void LoadBanner(AdAction loaded) override;
    bool IsLoadedBanner() const override { return false; }

    bool HasBanner() const override { return true; }
    bool HasTimedInterstitials() const override { return true; }
    bool ManagesAudio() const override { return false; }
    void Update(float realSeconds) override { sdk_->Update(realSeconds); }
    const char* Name() const override { return "MediationAdapter"; }

    engine::AdMediation& Sdk() { return *sdk_; }

private:
    void SubscribeCover();

    std::unique_ptr<engine::AdMediation> sdk_;
    InterstitialMediation interstitial_;
    RewardedMediation rewarded_;
    BannerMediation banner_;
};

}  // namespace services
