#pragma once
// The game's analytics: the revenue of every paid ad impression, and hooks for
// opened ads that build their parameters but send nothing. Events go to the
// platform's analytics sink, by default the local file in the profile folder.

#include <memory>
#include <string>

#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "framework/routines/ServiceHost.h"

namespace services {

class AnalyticManager {
public:
    static constexpr const char* OPEN_REWARD_AD = "OpenRewardAd";
    static constexpr const char* OPEN_INTERSTIAL_AD = "OpenInterstitialAd";
    static constexpr const char* REWARD_AD = "RewardAd";
    static constexpr const char* INTERSTIAL_AD = "InterstitialAd";
    static constexpr const char* PAID_AD_IMPRESSION = "ad_impression";
    static constexpr const char* PLAYCMENT = "Playcment";
    static constexpr const char* END_MODE = "EndMode";

    /// Logs "ad_impression" with platform, source, unit, format, value and currency.
    static void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdImpression& ad);

    static void EventOpenRewardAD();
    static void EventOpenInterstialAD();
    static void EventRewardAD(const std::string& indicator);

    /// Where events go; made on first use as the profile folder's
    /// "analytics.jsonl".
    static engine::Analytics& Sink();
    static void SetSink(std::unique_ptr<engine::Analytics> sink);
};

/// The analytics host, started with the other services.
class AnalyticsInit : public Initializable {
public:
    /// The live host; made on an object "AnalyticsHost" when there is none.
    static AnalyticsInit& Instance();
    void Init() override {}
    void Event(const std::string&, const engine::AnalyticsParameters&) {}

private:
    void Awake() override;
};

}  // namespace services
