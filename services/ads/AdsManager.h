#pragma once
// One ad service behind the advertising facade: the mediation adapter on
// phones, the web publisher's adapter elsewhere. Callers never talk to a
// service directly; the facade does.

#include <string>

#include "engine/core/Event.h"
#include "services/ads/AdTypes.h"

namespace services {

class AdsManager {
public:
    virtual ~AdsManager() = default;

    /// This service can show that kind of ad now.
    virtual bool IsSupportAndReady(AdType adType) = 0;
    /// Starts the service; `callback` runs once it can load ads.
    virtual void Init(AdAction callback) = 0;
    /// Exactly one of the two runs: success when the reward is earned.
    virtual void ShowRewarded(AdAction successCallback, AdAction failCallback) = 0;
    /// `callback` runs when the interstitial ends, or at once when it cannot show.
    virtual void ShowSkipped(AdAction callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadBanner(AdAction loaded) = 0;
    virtual bool IsLoadedBanner() const = 0;

    /// Whether the service has a banner and runs the timed in-game
    /// interstitials; the facade starts neither for a service without.
    virtual bool HasBanner() const = 0;
    virtual bool HasTimedInterstitials() const = 0;
    /// Whether the service restores the sound level after an ad itself.
    virtual bool ManagesAudio() const = 0;

    /// Moves the service's ads on; once a frame, with the real frame time.
    virtual void Update(float realSeconds) = 0;
    virtual const char* Name() const = 0;

    /// True while an ad covers the game, false when it is gone.
    engine::Event<bool> onCovered;
};

}  // namespace services
