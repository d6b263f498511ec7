/*
 * Runs one endless routine that idles, waits until an interstitial is ready, counts down through
 * onAdAlert, requests the ad and then waits for its callback before it takes the next interval.
 * Start, Restart and Stop begin, replace or end that routine, and the shared State carries the
 * success flag from the ad's callback back to it. The request passes its callback as onAny, so a
 * failed request lets the cycle go on as well.
 */
#include "services/ads/InterstitialAdsShowTimer.h"

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "framework/routines/CoroutineContainer.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/ads/RewardSettingsAds.h"

namespace services {
namespace {

struct State {
    engine::RoutineId timer;
    bool noNeedShow = false;
    bool success = false;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

engine::Routine WaitAdReady() {
    while (!AdvertisingViewer::IsAdReady(AdType::Skippable))
        co_await engine::RealSeconds{InterstitialAdsShowTimer::kReadyPollSeconds};
}

// Raises 5, 4, 3, 2, 1, 0 with a one-second wait after each, the 0 included, so it takes six
// seconds.
engine::Routine Countdown() {
    for (int n = InterstitialAdsShowTimer::ALERT_TIME; n >= 0; --n) {
        InterstitialAdsShowTimer::onAdAlert().Raise(n);
        co_await engine::RealSeconds{1};
    }
}

// The countdown and the readiness wait are nested, so stopping the timer
// ends them too.
engine::Routine Timer(float span) {
    // A span of 0 on entry means the first-show delay. With a delay of 60, idle is 55: if an ad is
    // ready, the alert starts at 55 seconds, reaches 0 at 60 and the request follows at 61. A span
    // of 5 or less skips the idle wait.
    if (span == 0) span = AdSettings().DelayFirstShowScene;
    while (true) {
        float idle = span - InterstitialAdsShowTimer::ALERT_TIME;
        if (idle > 0) co_await engine::RealSeconds{idle};
        co_await WaitAdReady();
        co_await Countdown();
        auto [interval, found] = InterstitialAdsShowTimer::GetSettings();
        if (found) {
            AdvertisingViewer::Instance().ShowSkipping(AdsCallPlace::TimerInGame, nullptr, nullptr,
                                                       [] { Current().success = true; });
        }
        // With no entry for this scene the timer idles here until restarted.
        co_await engine::Until{[] { return Current().success; }};
        Current().success = false;
        span = interval;
    }
}

}  // namespace

// The event is held by pointer so that a reset of the statics can swap in a new one without the
// old subscribers; do not keep the returned reference across a reset.
engine::Event<int>& InterstitialAdsShowTimer::onAdAlert() {
    static std::unique_ptr<engine::Event<int>> event = [] {
        engine::OnResetStatics([] { event = std::make_unique<engine::Event<int>>(); });
        return std::make_unique<engine::Event<int>>();
    }();
    return *event;
}

void InterstitialAdsShowTimer::Start() {
    State& state = Current();
    state.noNeedShow = !AdvertisingViewer::IsNeedShow(AdsCallPlace::TimerInGame);
    if (state.noNeedShow) return;
    state.timer = CoroutineContainer::Start(Timer(0));
}

void InterstitialAdsShowTimer::Restart() {
    if (Current().noNeedShow) return;
    Stop();
    Current().timer = CoroutineContainer::Start(Timer(GetSettings().first));
}

void InterstitialAdsShowTimer::Stop() {
    State& state = Current();
    if (!state.timer) return;
    onAdAlert().Raise(0);
    CoroutineContainer::Stop(state.timer);
    state.success = false;
}

void InterstitialAdsShowTimer::SwitchOff() {
    Stop();
    Current().noNeedShow = true;
}

std::pair<float, bool> InterstitialAdsShowTimer::GetSettings() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    for (const auto& entry : AdSettings().interstitialSettingsAds)
        if (entry.showSceneName == scene) return {entry.timeBetweenShowSeconds, true};
    return {0.0f, false};
}

bool InterstitialAdsShowTimer::IsRunning() {
    // The id stays set after Stop, so the scheduler has the last word.
    return Current().timer && engine::RoutineScheduler::IsRunning(Current().timer);
}

bool InterstitialAdsShowTimer::IsSwitchedOff() {
    return Current().noNeedShow;
}

}  // namespace services
