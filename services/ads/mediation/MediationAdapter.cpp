/*
 * Passes ad requests to one AdMediation object and turns its events back into the requester's
 * callbacks. Init subscribes and starts the SDK; its initialized event then loads the
 * interstitial, the rewarded ad and the banner, and the first two request a new ad after one is
 * hidden or fails. Each of those two parts keeps the callbacks of a single show, filled by Show
 * and emptied by the events. The adapter raises onCovered from the same events.
 */
#include "services/ads/mediation/MediationAdapter.h"

#include "services/ServiceSettings.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/analytics/AnalyticManager.h"

namespace services {
namespace {

// Every ad event takes the loading canvas away.
void HideLoadingScreen() {
    // Instance() would create a facade when there is none, hence the check first.
    if (AdvertisingViewer::HasInstance()) AdvertisingViewer::Instance().EnableLoadingScreen(false);
}

// Runs a pending callback once and clears it first, so it cannot run twice.
void RunOnce(AdAction& pending) {
    AdAction run = std::move(pending);
    // A moved-from std::function has unspecified content, so the slot is emptied explicitly; doing
    // it before the call also keeps this function from wiping anything the callback stores there.
    pending = nullptr;
    if (run) run();
}

}  // namespace

InterstitialMediation::InterstitialMediation(engine::AdMediation& sdk) : sdk_(sdk) {}

void InterstitialMediation::RunPending() {
    RunOnce(onSuccess_);
}

void InterstitialMediation::Load() {
    // Keeps a repeated Load from adding a second set of handlers, which would then run on each
    // event too.
    if (!subscribed_) {
        subscribed_ = true;
        auto& events = sdk_.interstitial;
        events.onLoadFailed.Subscribe([this](const std::string&, const std::string&) {
            HideLoadingScreen();
            sdk_.LoadInterstitial(AdId);
        });
        // The caller goes on as soon as the ad appears, so the hidden event below only loads the
        // next one. A failed display releases the caller too.
        events.onDisplayed.Subscribe([this](const std::string&) {
            HideLoadingScreen();
            RunPending();
        });
        events.onClicked.Subscribe([](const std::string&) { HideLoadingScreen(); });
        events.onHidden.Subscribe([this](const std::string&) {
            HideLoadingScreen();
            sdk_.LoadInterstitial(AdId);
        });
        events.onDisplayFailed.Subscribe([this](const std::string&, const std::string&) {
            HideLoadingScreen();
            RunPending();
            sdk_.LoadInterstitial(AdId);
        });
    }
    sdk_.LoadInterstitial(AdId);
}

void InterstitialMediation::Show(AdAction onSuccess) {
    if (!sdk_.IsInterstitialReady(AdId)) {
        if (onSuccess) onSuccess();
    } else {
        onSuccess_ = std::move(onSuccess);
    }
    sdk_.ShowInterstitial(AdId);
}

RewardedMediation::RewardedMediation(engine::AdMediation& sdk) : sdk_(sdk) {}

void RewardedMediation::Close() {
    // The show is over: exactly one of the two callbacks has run.
    if (!rewarded_) RunOnce(onClose_);
    successCallback_ = nullptr;
    onClose_ = nullptr;
}

void RewardedMediation::Load() {
    if (!subscribed_) {
        subscribed_ = true;
        auto& events = sdk_.rewarded;
        events.onLoadFailed.Subscribe([this](const std::string&, const std::string&) {
            HideLoadingScreen();
            sdk_.LoadRewarded(AdId);
        });
        events.onRewardReceived.Subscribe([this](const std::string&) {
            HideLoadingScreen();
            // Recorded so that Close, run when the ad is hidden, does not report a failure after
            // the reward; a show closed without a reward leaves it false and gets onClose_
            // instead.
            rewarded_ = true;
            onClose_ = nullptr;
            RunOnce(successCallback_);
        });
        events.onClicked.Subscribe([](const std::string&) { HideLoadingScreen(); });
        events.onDisplayed.Subscribe([](const std::string&) { HideLoadingScreen(); });
        events.onHidden.Subscribe([this](const std::string&) {
            HideLoadingScreen();
            Close();
            sdk_.LoadRewarded(AdId);
        });
        events.onDisplayFailed.Subscribe([this](const std::string&, const std::string&) {
            HideLoadingScreen();
            Close();
            sdk_.LoadRewarded(AdId);
        });
    }
    sdk_.LoadRewarded(AdId);
}

void RewardedMediation::Show(AdAction successCallback, AdAction onClose) {
    if (!sdk_.IsRewardedReady(AdId)) {
        if (onClose) onClose();
    } else {
        successCallback_ = std::move(successCallback);
        onClose_ = std::move(onClose);
        rewarded_ = false;
    }
    sdk_.ShowRewarded(AdId);
}

// IsLoaded means that the set-up calls were made; no event confirms it.
void BannerMediation::Load() {
    sdk_.CreateBanner(AdId, engine::BannerPosition::TopCenter);
    sdk_.SetBannerWidth(AdId, kWidth);
    sdk_.StartBannerAutoRefresh(AdId);
    sdk_.SetBannerBackgroundColor(AdId, 0, 0, 0, 0);
    IsLoaded = true;
}

// Members are initialised in declaration order, so sdk_ must be declared before the three parts
// that take a reference to *sdk_; the pointer must not be null.
MediationAdapter::MediationAdapter(std::unique_ptr<engine::AdMediation> sdk)
    : sdk_(std::move(sdk)), interstitial_(*sdk_), rewarded_(*sdk_), banner_(*sdk_) {
    const ServiceSettings& settings = Settings();
    interstitial_.AdId = settings.interstitialUnitId;
    rewarded_.AdId = settings.rewardedUnitId;
    banner_.AdId = settings.bannerUnitId;
}

bool MediationAdapter::IsSupportAndReady(AdType adType) {
    if (!sdk_->IsInitialized()) return false;
    return adType == AdType::Skippable ? sdk_->IsInterstitialReady(interstitial_.AdId)
                                       : sdk_->IsRewardedReady(rewarded_.AdId);
}

// A failed display raises false even when no true came before; AdCover ignores a value equal to
// its current one.
void MediationAdapter::SubscribeCover() {
    for (auto* events : {&sdk_->interstitial, &sdk_->rewarded}) {
        events->onDisplayed.Subscribe([this](const std::string&) { onCovered.Raise(true); });
        events->onHidden.Subscribe([this](const std::string&) { onCovered.Raise(false); });
        events->onDisplayFailed.Subscribe(
            [this](const std::string&, const std::string&) { onCovered.Raise(false); });
    }
}

void MediationAdapter::Init(AdAction callback) {
    for (auto* events :
         {&sdk_->interstitial, &sdk_->rewarded, &sdk_->banner, &sdk_->mediumRectangle}) {
        events->onRevenuePaid.Subscribe(&AnalyticManager::OnAdRevenuePaidEvent);
    }
    SubscribeCover();
    // Subscribed before Initialize, so an SDK that reports at once is still heard.
    sdk_->onInitialized.Subscribe([this, callback] {
        interstitial_.Load();
        rewarded_.Load();
        banner_.Load();
        if (callback) callback();
    });
    sdk_->Initialize();
}

void MediationAdapter::ShowRewarded(AdAction successCallback, AdAction failCallback) {
    rewarded_.Show(std::move(successCallback), std::move(failCallback));
}

void MediationAdapter::ShowSkipped(AdAction callback) {
    interstitial_.Show(std::move(callback));
}

// The banner itself is created by the initialized handler in Init, so nothing is requested from
// the SDK here.
void MediationAdapter::LoadBanner(AdAction loaded) {
    if (loaded) loaded();
}

}  // namespace services
