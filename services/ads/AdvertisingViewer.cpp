/*
 * Keeps one live facade, builds its list of ad services and passes each ad request to the first
 * service in the list that reports ready. Init leads to GetServices, which connects the services
 * to the shared cover, and then to one InitService routine per service, whose callback starts the
 * banner displayer and the in-game timer where supported. A rewarded request is retried for a
 * short while; an interstitial request is decided at once.
 */
#include "services/ads/AdvertisingViewer.h"

#include <algorithm>
#include <exception>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/utilities/DefineHelper.h"
#include "services/ServiceHooks.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsBannerDisplayer.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdsShowTimer.h"
#include "services/ads/PlaceholderAdView.h"
#include "services/ads/mediation/MediationAdapter.h"
#include "services/ads/web/FennomarAdsManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/config/ConfigWeb.h"

namespace services {
namespace {

struct State {
    engine::Handle<AdvertisingViewer> instance;
    AdvertisingViewer::ServiceFactory factory;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

void Run(const AdAction& action) {
    if (action) action();
}

}  // namespace

void AdvertisingViewer::Fields(engine::FieldList& field) {
    field("LoadingScreen", LoadingScreen);
}

bool AdvertisingViewer::HasInstance() {
    return static_cast<bool>(Current().instance);
}

AdvertisingViewer& AdvertisingViewer::Instance() {
    if (!Current().instance) {
        auto& world = engine::World::Current();
        engine::Object* object = world.CreateObject("Advert");
        world.DontDestroyOnLoad(object);
        object->AddComponent<AdvertisingViewer>()->Init();
    }
    return *Current().instance;
}

void AdvertisingViewer::SetServiceFactory(ServiceFactory factory) {
    Current().factory = std::move(factory);
}

void AdvertisingViewer::Init() {
    // Set first, because code started from here can call Instance(), which would create a second
    // facade while the slot is empty.
    Current().instance = this;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe(
        *this, [this](const std::string& scene) { OnSceneLoad(scene); });
    StartRoutine(InitServices());
}

void AdvertisingViewer::OnDestroy() {
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneLoaded_);
    // A newer facade may already hold the slot, so only the holder empties it.
    if (Current().instance == this) Current().instance = nullptr;
}

// Real frame time is needed because the cover sets the time scale to 0 while an ad is up; scaled
// time would stand still and the ads with it.
void AdvertisingViewer::Update() {
    for (auto& service : adsServices_)
        service->Update(engine::Time::unscaledDeltaTime);
}

// A factory's list is used as it is, without the placeholder view. An empty list also switches the
// timer off, since none_of is true for no elements. This happens before any service is
// initialised, as InitService waits a frame first.
void AdvertisingViewer::GetServices() {
    if (Current().factory) {
        adsServices_ = Current().factory();
    } else {
        // No ad network is attached: both adapters serve the placeholder ads.
        engine::Object* view = GetWorld().CreateObject("PlaceholderAds", &GetObject());
        view->AddComponent<PlaceholderAdView>();
        if (DefineHelper::IsMobile())
            adsServices_.push_back(
                std::make_shared<MediationAdapter>(engine::MakeLocalAdMediation()));
        else
            adsServices_.push_back(
                std::make_shared<FennomarAdsManager>(engine::MakeLocalWebAdPublisher()));
    }
    // A build whose service runs no timed interstitials (the web publisher's)
    // has no in-game timer at all, not even after a pre-drive ad.
    if (std::none_of(adsServices_.begin(), adsServices_.end(),
                     [](const auto& service) { return service->HasTimedInterstitials(); }))
        InterstitialAdsShowTimer::SwitchOff();
    for (auto& service : adsServices_) {
        bool mute = !service->ManagesAudio();
        service->onCovered.Subscribe(
            *this, [this, mute](bool covered) { cover_.SetCovered(covered, mute); });
    }
}

engine::Routine AdvertisingViewer::InitServices() {
    GetServices();
    for (auto& service : adsServices_)
        StartRoutine(InitService(service));
    co_return;
}

// Takes the pointer by value, so that the routine's own copy keeps the service alive over the
// frame it waits.
engine::Routine AdvertisingViewer::InitService(std::shared_ptr<AdsManager> service) {
    co_await engine::NextFrame{};
    // The service may store the callback, as the mediation adapter does, and a shared pointer
    // inside it would make the service own itself.
    std::weak_ptr<AdsManager> weak = service;
    try {
        service->Init([weak] {
            auto ready = weak.lock();
            if (!ready) return;
            engine::Log("РЕКЛАМА: Сервис инициализирован {}", ready->Name());
            // A service without a banner or timed interstitials starts cleanly
            // without them.
            if (ready->HasBanner()) AdsBannerDisplayer::Init(ready);
            if (ready->HasTimedInterstitials()) InterstitialAdsShowTimer::Start();
        });
    } catch (const std::exception& error) {
        engine::LogError("РЕКЛАМА: Ошибка при попытке инициализировать сервис : {}", error.what());
    }
}

void AdvertisingViewer::EnableLoadingScreen(bool state) {
    std::lock_guard lock(lockLoadingScreen_);
    if (LoadingScreen) LoadingScreen->SetActive(state);
}

bool AdvertisingViewer::IsNeedShow(AdsCallPlace place) {
    const AdsOptions& ads = ConfigWeb::Data().Ads;
    switch (place) {
        case AdsCallPlace::BeforeBattle:
            return ads.BeforeBattle;
        case AdsCallPlace::AfterBattle:
            return ads.AfterBattle;
        case AdsCallPlace::Settings:
            return ads.Settings;
        case AdsCallPlace::TimerInGame:
            return ads.TimerInGame;
        default:
            return true;
    }
}

// Goes through Instance(), so a mere query creates the facade when there is none.
bool AdvertisingViewer::IsAdReady(AdType adType) {
    for (auto& service : Instance().adsServices_)
        if (service->IsSupportAndReady(adType)) return true;
    return false;
}

// Being offline or having the place switched off counts as success, so the caller goes on as if an
// ad had run; onFail is for the case that no service is ready. Either way the caller's specific
// callback runs first, then onAny, and the loading screen goes last.
void AdvertisingViewer::ShowSkipping(AdsCallPlace callPlace, AdAction onSuccess, AdAction onFail,
                                     AdAction onAny) {
    EnableLoadingScreen(true);
    AdAction any = [this, onAny] {
        Run(onAny);
        EnableLoadingScreen(false);
    };
    AdAction success = [onSuccess, any] {
        Run(onSuccess);
        any();
        engine::Log("AdvertisingViewer ShowSkipping successCallback");
    };
    AdAction fail = [onFail, any] {
        Run(onFail);
        any();
        engine::Log("AdvertisingViewer ShowSkipping exceptionCallback");
    };
    if (!IsOnline() || !IsNeedShow(callPlace)) return success();

    // The mutex is recursive, so a callback that runs inside ShowSkipped can request another ad on
    // the same thread without a deadlock.
    std::lock_guard lock(locShowSkipping_);
    for (auto& service : adsServices_) {
        if (!service->IsSupportAndReady(AdType::Skippable)) continue;
        service->ShowSkipped(success);
        AnalyticManager::EventOpenInterstialAD();
        return;
    }
    fail();
}

void AdvertisingViewer::ShowRewarded(AdAction onSuccess, AdAction onFail, AdAction onException) {
    EnableLoadingScreen(true);
    AdAction success = [this, onSuccess] {
        Run(onSuccess);
        EnableLoadingScreen(false);
    };
    AdAction fail = [this, onFail] {
        if (onFail)
            onFail();
        else
            engine::LogWarning("Реклама была пропущена");
        EnableLoadingScreen(false);
    };
    AdAction exception = [this, onException] {
        Run(onException);
        EnableLoadingScreen(false);
    };
    StartRoutine(WaitReady(std::move(success), std::move(fail), std::move(exception)));
}

// With AttemptsCount 3 and kRetrySeconds 0.5, Show is tried at about 0, 0.5 and 1 second; the wait
// after the third try still passes, so the error message comes at about 1.5 seconds. The callbacks
// are held by value because the routine outlives the ShowRewarded call that started it.
engine::Routine AdvertisingViewer::WaitReady(AdAction success, AdAction fail, AdAction exception) {
    engine::Log("AdvertisingViewer::WaitReady");
    for (int tries = 0;;) {
        if (Show(success, fail)) {
            engine::Log("AdvertisingViewer  WaitReady  success");
            co_return;
        }
        co_await engine::RealSeconds{kRetrySeconds};
        if (++tries >= AttemptsCount) break;
    }
    ShowMessage(Localize(ADS_ERROR_MESSAGE_KEY), kErrorMessageSeconds);
    engine::Log("РЕКЛАМА: Готовых сервисов нет. Показываем сообщение об ошибке");
    exception();
    co_await engine::NextFrame{};
}

// True means that a service took the request, not that a reward was earned; that is reported
// through success or fail. As a plain function it releases the lock before WaitReady suspends.
bool AdvertisingViewer::Show(const AdAction& success, const AdAction& fail) {
    std::lock_guard lock(locShowRewarded_);
    for (auto& service : adsServices_) {
        if (!service->IsSupportAndReady(AdType::Rewarded)) continue;
        engine::Log("РЕКЛАМА: Выбрана служба {}", service->Name());
        service->ShowRewarded(success, fail);
        AnalyticManager::EventOpenRewardAD();
        return true;
    }
    engine::LogWarning("РЕКЛАМА: Готовых сервисов нет");
    return false;
}

void AdvertisingViewer::OnSceneLoad(const std::string& scene) {
    std::lock_guard lock(locBanner_);
    if (scene == kMainMenuScene)
        AdsBannerDisplayer::SetNeedDisplay(true);
    else
        AdsBannerDisplayer::HideBanner();
}

}  // namespace services
