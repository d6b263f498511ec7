/*
 * Runs rewarded and interstitial ads through the publisher and turns its events into the callbacks
 * handed over by the game. Init subscribes to the reward, pause and resume events; the show
 * methods store callbacks and mute the sound, and the events later run those callbacks and bring
 * the volume back. A stored SuccessRewardCallback doubles as the mark that a reward is still owed.
 * Init has to come before the first rewarded ad, because its subscriptions are what run the
 * rewarded callbacks.
 */
#include "services/ads/web/FennomarAdsManager.h"

#include "engine/core/Log.h"
#include "framework/utilities/PlayerPrefs.h"
#include "services/ServiceHooks.h"

namespace services {
namespace {

constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr float kDefaultMusicVolume = 0.8f;

void SetVolume(float volume) {
    SetAudioVolume(volume);
}

// Empties the slot before the call, so a callback that shows another ad can store a new callback
// there without losing it.
void RunOnce(AdAction& pending) {
    AdAction run = std::move(pending);
    pending = nullptr;
    if (run) run();
}

}  // namespace

FennomarAdsManager::FennomarAdsManager(std::unique_ptr<engine::WebAdPublisher> publisher)
    : publisher_(std::move(publisher)) {}

bool FennomarAdsManager::IsSupportAndReady(AdType adType) {
    if (adType == AdType::Rewarded && !publisher_->RewardedLoaded()) publisher_->PreloadRewarded();
    return true;
}

void FennomarAdsManager::Init(AdAction callback) {
    publisher_->Initialize();
    publisher_->PreloadRewarded();
    publisher_->onRewardGranted.Subscribe([this] { OnRewardAdsEndShowing(); });
    publisher_->onGamePaused.Subscribe([this] {
        DisableAudio();
        onCovered.Raise(true);
    });
    publisher_->onGameResumed.Subscribe([this] {
        EnableAudio();
        onCovered.Raise(false);
        OnGameResumed();
    });
    // The music setting as stored at start; a later change is not followed.
    musicVolume_ = Hooks().musicVolume
                       ? Hooks().musicVolume()
                       : PlayerPrefs::GetFloat(kMusicVolumeKey, kDefaultMusicVolume);
    if (callback) callback();
}

void FennomarAdsManager::ShowRewarded(AdAction successCallback, AdAction failCallback) {
    SuccessRewardCallback = std::move(successCallback);
    failRewardCallback_ = std::move(failCallback);
    publisher_->ShowRewarded();
    publisher_->PreloadRewarded();
    SetVolume(0);
}

void FennomarAdsManager::ShowSkipped(AdAction callback) {
    // Subscribed for this one interstitial and dropped in SkipCallback, so the resume after a
    // later rewarded ad does not reach it.
    skipConnection_ = publisher_->onGameResumed.Subscribe([this] { SkipCallback(); });
    SuccessSkippableCallback = std::move(callback);
    publisher_->ShowInterstitial();
    SetVolume(0);
}

void FennomarAdsManager::ShowBanner() {
    engine::LogError("[FennomarAdsManager] banners are not supported");
}

void FennomarAdsManager::HideBanner() {
    engine::LogError("[FennomarAdsManager] banners are not supported");
}

void FennomarAdsManager::LoadBanner(AdAction) {
    engine::LogError("[FennomarAdsManager] banners are not supported");
}

void FennomarAdsManager::OnRewardAdsEndShowing() {
    // Dropped before the success callback runs: if that callback shows another rewarded ad, the
    // new fail callback must survive.
    failRewardCallback_ = nullptr;
    RunOnce(SuccessRewardCallback);
    SetVolume(musicVolume_);
}

void FennomarAdsManager::SkipCallback() {
    publisher_->onGameResumed.Unsubscribe(skipConnection_);
    RunOnce(SuccessSkippableCallback);
    SetVolume(musicVolume_);
}

// A rewarded ad that ends without its reward runs its fail callback, once.
void FennomarAdsManager::OnGameResumed() {
    // Empty when the reward has already been given, or when the ad was an interstitial; neither
    // has anything to fail.
    if (!SuccessRewardCallback) return;
    SuccessRewardCallback = nullptr;
    RunOnce(failRewardCallback_);
}

void FennomarAdsManager::DisableAudio() {
    SetVolume(0);
}

void FennomarAdsManager::EnableAudio() {
    SetVolume(musicVolume_);
}

}  // namespace services
