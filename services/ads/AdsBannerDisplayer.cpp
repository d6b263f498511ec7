/*
 * Records the wanted banner state in one shared State and lets a polling routine carry it over to
 * the ad service. Init takes the service, starts that routine and requests a banner load; the
 * wanted state can be set before that, since it needs only the State. A show request waits for a
 * later pass of the routine, while a hide request also goes straight to the service once Init has
 * run.
 */
#include "services/ads/AdsBannerDisplayer.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "framework/patterns/coroutines/CoroutineContainer.h"
#include "services/ads/AdsManager.h"
#include "services/config/ConfigWeb.h"

namespace services {
namespace {

struct State {
    // Weak, so that this shared state does not keep the service alive; Observe ends once the
    // service is gone.
    std::weak_ptr<AdsManager> adsManager;
    bool isNeedDisplay = false;
    bool isDisplayed = false;
    bool isInit = false;
    bool loaded = false;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

engine::Routine Observe() {
    while (Current().isInit) {
        State& state = Current();
        auto service = state.adsManager.lock();
        if (!service) co_return;
        if (state.loaded) {
            if (state.isDisplayed != state.isNeedDisplay) {
                if (state.isNeedDisplay)
                    service->ShowBanner();
                else
                    service->HideBanner();
                state.isDisplayed = state.isNeedDisplay;
            } else if (ConfigWeb::Data().Ads.BannerReShowing && state.isNeedDisplay) {
                service->ShowBanner();
            }
        }
        // Dropped before the wait, otherwise the suspended routine would own the service for the
        // whole second.
        service.reset();
        co_await engine::Seconds{AdsBannerDisplayer::ObservationTimeout};
    }
}

}  // namespace

void AdsBannerDisplayer::Init(std::shared_ptr<AdsManager> adsManager) {
    State& state = Current();
    if (state.isInit) {
        engine::LogError(":: [AD banner] is init earlier");
        return;
    }
    state.adsManager = adsManager;
    state.isInit = true;
    Tarnwick::DesignPatterns::Coroutines::CoroutineContainer::Instance()->StartRoutine(Observe());
    if (!adsManager->IsLoadedBanner()) {
        std::weak_ptr<AdsManager> weak = adsManager;
        adsManager->LoadBanner([weak] {
            if (auto service = weak.lock()) service->HideBanner();
            Current().loaded = true;
        });
    }
}

void AdsBannerDisplayer::ShowBanner() {
    Current().isNeedDisplay = true;
}

void AdsBannerDisplayer::HideBanner() {
    State& state = Current();
    state.isNeedDisplay = false;
    if (!state.isInit) return;
    // Cleared together with the wanted flag, so Observe sees no difference and does not hide
    // again; a later request to show differs and leads to ShowBanner.
    state.isDisplayed = false;
    if (auto service = state.adsManager.lock()) service->HideBanner();
}

void AdsBannerDisplayer::SetNeedDisplay(bool need) {
    Current().isNeedDisplay = need;
}
bool AdsBannerDisplayer::IsInit() {
    return Current().isInit;
}

}  // namespace services
