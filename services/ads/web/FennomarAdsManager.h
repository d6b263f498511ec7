#pragma once
// The ad service of builds that are not for phones, over the web publisher's
// ad component: interstitials and rewarded ads, with the game's sound muted
// while one runs and brought back to the music level read at start. No
// banner, and no timed in-game interstitials.

#include <memory>

#include "engine/platform/WebAdPublisher.h"
#include "services/ads/AdsManager.h"

namespace services {

class FennomarAdsManager : public AdsManager {
public:
    explicit FennomarAdsManager(std::unique_ptr<engine::WebAdPublisher> publisher);

    bool IsSupportAndReady(AdType adType) override;
    void Init(AdAction callback) override;
    void ShowRewarded(AdAction successCallback, AdAction failCallback) override;
    void ShowSkipped(AdAction callback) override;
    /// Not supported: logged as errors, and the facade never asks.
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner(AdAction loaded) override;
    bool IsLoadedBanner() const override { return false; }

    bool HasBanner() const override { return false; }
    bool HasTimedInterstitials() const override { return false; }
    bool ManagesAudio() const override { return true; }
    void Update(float realSeconds) override { publisher_->Update(realSeconds); }
    const char* Name() const override { return "FennomarAdsManager"; }

    AdAction SuccessRewardCallback;
    AdAction SuccessSkippableCallback;

private:
    void OnRewardAdsEndShowing();
    void SkipCallback();
    void OnGameResumed();
    void DisableAudio();
    void EnableAudio();

    std::unique_ptr<engine::WebAdPublisher> publisher_;
    float musicVolume_ = 1;
    AdAction failRewardCallback_;
    engine::Connection skipConnection_;
};

}  // namespace services
