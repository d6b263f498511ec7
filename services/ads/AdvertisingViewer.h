#pragma once
// The one entry through which the game asks for ads: interstitials at named
// places, gated by the remote switches and the network, and rewarded ads with
// a short readiness retry and an error message. It owns the build's ad
// service (the mediation adapter on phones, the web publisher's adapter
// otherwise), shows a full-screen loading canvas while a request is open, and
// tells the banner displayer on each scene load whether the banner is wanted.
// Callers hand in plain callbacks.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "framework/routines/ServiceHost.h"
#include "services/ads/AdCover.h"
#include "services/ads/AdTypes.h"

namespace services {

class AdsManager;

class AdvertisingViewer : public Initializable {
public:
    static constexpr const char* ADS_ERROR_MESSAGE_KEY = "ui.infobox.adserror";
    static constexpr int AttemptsCount = 3;
    static constexpr float kRetrySeconds = 0.5f;  // real time, so a paused game still gives up
    static constexpr float kErrorMessageSeconds = 1;
    static constexpr const char* kMainMenuScene = "MainMenu";

    /// The full-screen canvas shown while an ad is requested; may be empty.
    engine::Handle<engine::Object> LoadingScreen;

    void Fields(engine::FieldList& field) override;

    /// The live facade; made on a kept object "Advert" when there is none.
    static AdvertisingViewer& Instance();
    static bool HasInstance();

    /// Takes the instance's place, hears scene loads and starts the services.
    void Init() override;

    void ShowSkipping(AdsCallPlace callPlace, AdAction onSuccess, AdAction onFail, AdAction onAny);
    void ShowRewarded(AdAction onSuccess, AdAction onFail, AdAction onException);

    static bool IsAdReady(AdType adType);
    /// The remote switch of the place; places without one always show.
    static bool IsNeedShow(AdsCallPlace place);

    void EnableLoadingScreen(bool state);

    /// Makes the services in place of the build profile's choice; for tests.
    using ServiceFactory = std::function<std::vector<std::shared_ptr<AdsManager>>()>;
    static void SetServiceFactory(ServiceFactory factory);

    const std::vector<std::shared_ptr<AdsManager>>& Services() const { return adsServices_; }
    const AdCover& Cover() const { return cover_; }

private:
    void Update() override;
    void OnDestroy() override;

    void GetServices();
    engine::Routine InitServices();
    engine::Routine InitService(std::shared_ptr<AdsManager> service);
    engine::Routine WaitReady(AdAction success, AdAction fail, AdAction exception);
    bool Show(const AdAction& success, const AdAction& fail);
    void OnSceneLoad(const std::string& scene);

    std::vector<std::shared_ptr<AdsManager>> adsServices_;
    AdCover cover_;
    engine::Connection sceneLoaded_;
    std::recursive_mutex locShowSkipping_, locShowRewarded_, locBanner_, lockLoadingScreen_;
};

}  // namespace services
