// The web build's ad component without a publisher: the placeholder ads,
// with the pause and resume the game hears around each one.

#include "engine/platform/PlaceholderAds.h"
#include "engine/platform/WebAdPublisher.h"

namespace engine {
namespace {

// Each preload starts a load only when none of that kind is pending and no ad is ready, because
// PlaceholderAds::Load queues every request it gets.
class LocalWebAdPublisher : public WebAdPublisher {
public:
    void Initialize() override {
        initialized_ = true;
        PreloadInterstitial();
    }
    void PreloadRewarded() override {
        if (!initialized_ || loadingRewarded_ || RewardedLoaded()) return;
        loadingRewarded_ = true;
        // The flag drops on failure as well as on success, so a later preload call can try again.
        Ads().Load(PlaceholderAdKind::Rewarded,
                   [this](bool, const std::string&) { loadingRewarded_ = false; });
    }
    bool RewardedLoaded() const override { return Ads().IsReady(PlaceholderAdKind::Rewarded); }

    void ShowRewarded() override { Show(PlaceholderAdKind::Rewarded); }
    void ShowInterstitial() override {
        Show(PlaceholderAdKind::Interstitial);
        // Show has already used up a ready ad, so the next one loads while the card is still up.
        // The call in onClosed then does nothing if that load is pending or done, and tries again
        // if it failed.
        PreloadInterstitial();
    }

    void Update(float realSeconds) override { Ads().Update(realSeconds); }

private:
    static PlaceholderAds& Ads() { return PlaceholderAds::Shared(); }

    void PreloadInterstitial() {
        if (loadingInterstitial_ || Ads().IsReady(PlaceholderAdKind::Interstitial)) return;
        loadingInterstitial_ = true;
        Ads().Load(PlaceholderAdKind::Interstitial,
                   [this](bool, const std::string&) { loadingInterstitial_ = false; });
    }

    void Show(PlaceholderAdKind kind) {
        PlaceholderShow show;
        show.onDisplayed = [this] { onGamePaused.Raise(); };
        show.onRewarded = [this] { onRewardGranted.Raise(); };
        show.onClosed = [this, kind] {
            onGameResumed.Raise();
            if (kind == PlaceholderAdKind::Interstitial) PreloadInterstitial();
        };
        // A failed show raises the resume without a pause before it, so listeners must accept a
        // resume on its own.
        show.onFailed = [this](const std::string&) { onGameResumed.Raise(); };
        Ads().Show(kind, std::move(show));
    }

    bool initialized_ = false;
    bool loadingRewarded_ = false;
    bool loadingInterstitial_ = false;
};

}  // namespace

std::unique_ptr<WebAdPublisher> MakeLocalWebAdPublisher() {
    return std::make_unique<LocalWebAdPublisher>();
}

}  // namespace engine
