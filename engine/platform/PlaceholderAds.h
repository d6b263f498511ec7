#pragma once
// The ads that the local ad implementations show, since no ad network is
// attached: a card clearly labelled as a placeholder, with a short countdown
// and a close button, and a banner strip. They earn nothing. Tests and scripts
// steer them through the options: no ad to fill a load, loads or shows that
// fail, a viewer who closes the card early, or one who closes it as soon as
// the countdown ends. A failed load is reported only after a delay, as a real
// network would, so a caller that reloads at once does not spin.
//
// Everything happens in Update(), which the owner calls once a frame with the
// real frame time; callbacks never run inside the call that asked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class PlaceholderAdKind { Interstitial, Rewarded };

struct PlaceholderAdOptions {
    bool hasAd = true;              // false: loads report that no ad is available
    bool failLoad = false;          // loads fail with an error
    bool failShow = false;          // a loaded ad fails to display
    bool closeEarly = false;        // the viewer closes the card halfway through its countdown
    bool closeAtEnd = false;        // the viewer closes the card when its countdown ends
    float loadSeconds = 0.5f;       // until a load succeeds
    float failedLoadSeconds = 3;    // until a failed load is reported
    float interstitialSeconds = 3;  // countdown on the card
    float rewardedSeconds = 5;      // countdown; the reward is earned when it ends
};

/// What the screen shows while an ad covers it.
struct PlaceholderCard {
    PlaceholderAdKind kind = PlaceholderAdKind::Interstitial;
    std::string title;
    std::string text;
    float secondsLeft = 0;
    bool rewardEarned = false;
};

struct PlaceholderShow {
    std::function<void()> onDisplayed;
    std::function<void()> onClicked;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailed;
};

class PlaceholderAds {
public:
    static constexpr const char* kNetworkName = "Local placeholder";
    static constexpr const char* kCardTitle = "Advertisement (placeholder)";
    static constexpr const char* kBannerText = "Ad banner (placeholder): no ad network is attached";

    /// The one set of placeholder ads the game shows; reset with global state.
    static PlaceholderAds& Shared();

    PlaceholderAdOptions options;

    /// Loads one ad of the kind; `done` runs from a later Update().
    void Load(PlaceholderAdKind kind, std::function<void(bool ok, const std::string& error)> done);
    bool IsReady(PlaceholderAdKind kind) const;

    /// Shows the loaded ad of the kind, using it up. Without one, or when the
    /// show fails, only `onFailed` runs.
    void Show(PlaceholderAdKind kind, PlaceholderShow show);

    /// The card on screen, if any.
    const std::optional<PlaceholderCard>& Card() const { return card_; }
    /// The card's close button; the reward stays unearned before the countdown ends.
    void Close();
    void Click();

    void SetBannerVisible(bool visible) { bannerVisible_ = visible; }
    bool BannerVisible() const { return bannerVisible_; }

    /// True while a card covers the game, false once it is gone.
    Event<bool> onCovered;

    void Update(float realSeconds);

private:
    struct Loading {
        PlaceholderAdKind kind;
        float secondsLeft;
        bool ok;
        std::string error;
        std::function<void(bool, const std::string&)> done;
    };

    void Later(std::function<void()> call) { queue_.push_back(std::move(call)); }
    void Countdown(float realSeconds);

    std::vector<Loading> loading_;
    bool ready_[2] = {false, false};
    std::vector<std::function<void()>> queue_;
    std::optional<PlaceholderCard> card_;
    PlaceholderShow show_;
    bool bannerVisible_ = false;
};

}  // namespace engine
