#pragma once
// A web publisher's ad component, as builds that are not for phones see it:
// interstitials and rewarded ads over the game, and the moments the game
// should pause and resume around them. Events are raised from Update(). The
// local implementation shows the placeholder ads. No banner.

#include <memory>

#include "engine/core/Event.h"

namespace engine {

class WebAdPublisher {
public:
    virtual ~WebAdPublisher() = default;

    virtual void Initialize() = 0;
    virtual void PreloadRewarded() = 0;
    virtual bool RewardedLoaded() const = 0;
    /// Ends in onGameResumed, after onRewardGranted when the ad was watched.
    virtual void ShowRewarded() = 0;
    /// Ends in onGameResumed, also when no ad could be shown.
    virtual void ShowInterstitial() = 0;

    virtual void Update(float realSeconds) = 0;

    Event<> onRewardGranted;
    Event<> onGamePaused;
    Event<> onGameResumed;
};

/// The web publisher's component over the placeholder ads.
std::unique_ptr<WebAdPublisher> MakeLocalWebAdPublisher();

}  // namespace engine
