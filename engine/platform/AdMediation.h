#pragma once
// An advertising mediation service as the phone build sees it: interstitial,
// rewarded and banner ads by ad unit id, and the events they raise. Events are
// raised from Update(), on the main thread. The local implementation shows
// the placeholder ads and reports no revenue, since none is earned.

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

/// What a paid impression reports.
struct AdImpression {
    std::string adUnitId;
    std::string networkName;
    std::string format;
    double revenue = 0;  // US dollars
};

/// Events of one ad format; the unit id comes first.
struct AdUnitEvents {
    Event<const std::string&> onLoaded;
    Event<const std::string&, const std::string&> onLoadFailed;  // unit, error
    Event<const std::string&> onDisplayed;
    Event<const std::string&> onClicked;
    Event<const std::string&> onHidden;
    Event<const std::string&, const std::string&> onDisplayFailed;  // unit, error
    Event<const std::string&> onRewardReceived;                     // rewarded only
    Event<const std::string&, const AdImpression&> onRevenuePaid;
};

enum class BannerPosition { TopCenter, BottomCenter };

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerWidth(const std::string& unit, float width) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                          float a) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    /// Delivers what happened since the last call; once a frame, real seconds.
    virtual void Update(float realSeconds) = 0;

    Event<> onInitialized;
    AdUnitEvents interstitial;
    AdUnitEvents rewarded;
    AdUnitEvents banner;
    AdUnitEvents mediumRectangle;
};

/// The mediation service over the placeholder ads.
std::unique_ptr<AdMediation> MakeLocalAdMediation();

}  // namespace engine
