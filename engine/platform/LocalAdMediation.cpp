// The phone build's mediation service without a network: every unit is served
// by the placeholder ads, and every impression reports zero revenue.

#include <map>

#include "engine/platform/AdMediation.h"
#include "engine/platform/PlaceholderAds.h"

namespace engine {
namespace {

// Passes load and show calls to the shared PlaceholderAds and turns its callbacks into this
// object's events. The placeholders know only the kind of ad, so a unit id is merely carried
// through to the events, and readiness is the same for every unit of a kind. Pending callbacks
// refer to the event members, so the object must outlive them.
class LocalAdMediation : public AdMediation {
public:
    // Only notes the request. The next Update completes it, so a listener added in between still
    // hears onInitialized; repeated calls change nothing.
    void Initialize() override { initializing_ = true; }
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(const std::string& unit) override {
        Load(PlaceholderAdKind::Interstitial, unit, interstitial);
    }
    bool IsInterstitialReady(const std::string&) const override {
        // Stays false until that Update, even if an ad has loaded already.
        return initialized_ && Ads().IsReady(PlaceholderAdKind::Interstitial);
    }
    void ShowInterstitial(const std::string& unit) override {
        Show(PlaceholderAdKind::Interstitial, unit, interstitial, "INTER");
    }

    void LoadRewarded(const std::string& unit) override {
        Load(PlaceholderAdKind::Rewarded, unit, rewarded);
    }
    bool IsRewardedReady(const std::string&) const override {
        return initialized_ && Ads().IsReady(PlaceholderAdKind::Rewarded);
    }
    void ShowRewarded(const std::string& unit) override {
        Show(PlaceholderAdKind::Rewarded, unit, rewarded, "REWARDED");
    }

    // False means not shown. Creating a unit again resets this, so its next ShowBanner counts as a
    // new impression.
    void CreateBanner(const std::string& unit, BannerPosition) override { banners_[unit] = false; }
    void SetBannerWidth(const std::string&, float) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowBanner(const std::string& unit) override {
        auto it = banners_.find(unit);
        if (it == banners_.end()) return;
        // An impression counts only on the change from hidden to shown: show, show, hide, show
        // raises the event twice. Units that were never created are ignored.
        if (!it->second) banner.onRevenuePaid.Raise(unit, Impression(unit, "BANNER"));
        it->second = true;
        Ads().SetBannerVisible(true);
    }
    void HideBanner(const std::string& unit) override {
        auto it = banners_.find(unit);
        if (it == banners_.end()) return;
        it->second = false;
        Ads().SetBannerVisible(false);
    }

    void Update(float realSeconds) override {
        if (initializing_ && !initialized_) {
            // Set before the event is raised, so a handler already sees IsInitialized() as true.
            initialized_ = true;
            onInitialized.Raise();
        }
        Ads().Update(realSeconds);
    }

private:
    static PlaceholderAds& Ads() { return PlaceholderAds::Shared(); }

    static AdImpression Impression(const std::string& unit, const char* format) {
        return {unit, PlaceholderAds::kNetworkName, format, 0.0};
    }

    void Load(PlaceholderAdKind kind, const std::string& unit, AdUnitEvents& events) {
        // `unit` is copied because the callback may run after the caller's string is gone;
        // `events` is a reference to a member.
        Ads().Load(kind, [&events, unit](bool ok, const std::string& error) {
            if (ok)
                events.onLoaded.Raise(unit);
            else
                events.onLoadFailed.Raise(unit, error);
        });
    }

    void Show(PlaceholderAdKind kind, const std::string& unit, AdUnitEvents& events,
              const char* format) {
        PlaceholderShow show;
        // Displaying raises onDisplayed first and then the revenue event. `format` is captured as
        // a bare pointer, so it must outlive the show, as the string literals passed above do.
        show.onDisplayed = [&events, unit, format] {
            events.onDisplayed.Raise(unit);
            events.onRevenuePaid.Raise(unit, Impression(unit, format));
        };
        show.onClicked = [&events, unit] { events.onClicked.Raise(unit); };
        show.onRewarded = [&events, unit] { events.onRewardReceived.Raise(unit); };
        show.onClosed = [&events, unit] { events.onHidden.Raise(unit); };
        show.onFailed = [&events, unit](const std::string& error) {
            events.onDisplayFailed.Raise(unit, error);
        };
        Ads().Show(kind, std::move(show));
    }

    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, bool> banners_;  // unit, shown
};

}  // namespace

std::unique_ptr<AdMediation> MakeLocalAdMediation() {
    return std::make_unique<LocalAdMediation>();
}

}  // namespace engine
