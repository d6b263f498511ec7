/*
 * Simulates an ad network on a frame clock: a load succeeds or fails after a delay, and a shown ad
 * is a card that counts down. Load adds to a list, Show puts up the card and queues its first
 * callback, and Update runs the queue, then the due loads, then the countdown. One card can be up
 * at a time, and its callbacks stay in show_ until Close.
 */
#include "engine/platform/PlaceholderAds.h"

#include <algorithm>
#include <memory>

#include "engine/core/Statics.h"

namespace engine {

PlaceholderAds& PlaceholderAds::Shared() {
    static std::unique_ptr<PlaceholderAds> shared = [] {
        // The reset hook replaces the object, so callers should ask Shared() each time and not
        // keep the reference.
        OnResetStatics([] { shared = std::make_unique<PlaceholderAds>(); });
        return std::make_unique<PlaceholderAds>();
    }();
    return *shared;
}

void PlaceholderAds::Load(PlaceholderAdKind kind,
                          std::function<void(bool, const std::string&)> done) {
    // The outcome is fixed here from the current options; changing them later does not touch a
    // waiting load. hasAd is tested first, so its error wins when both failures are set.
    if (!options.hasAd)
        loading_.push_back({kind, options.failedLoadSeconds, false, "no ad available", done});
    else if (options.failLoad)
        loading_.push_back({kind, options.failedLoadSeconds, false, "load failed", done});
    else
        loading_.push_back({kind, options.loadSeconds, true, "", done});
}

bool PlaceholderAds::IsReady(PlaceholderAdKind kind) const {
    return ready_[int(kind)];
}

void PlaceholderAds::Show(PlaceholderAdKind kind, PlaceholderShow show) {
    auto fail = [this, show](std::string error) {
        Later([show, error] {
            if (show.onFailed) show.onFailed(error);
        });
    };
    if (!IsReady(kind)) return fail("no ad loaded");
    // The ad is spent before the remaining checks, so a failed display or a card already on screen
    // uses it up too.
    ready_[int(kind)] = false;
    if (options.failShow) return fail("display failed");
    if (card_) return fail("another ad is on screen");
    bool rewarded = kind == PlaceholderAdKind::Rewarded;
    card_ = PlaceholderCard{
        kind, kCardTitle,
        rewarded ? "No ad network is attached. Watch the countdown to earn the reward."
                 : "No ad network is attached. This card stands where an ad would be.",
        rewarded ? options.rewardedSeconds : options.interstitialSeconds, false};
    show_ = std::move(show);
    Later([this] {
        onCovered.Raise(true);
        if (show_.onDisplayed) show_.onDisplayed();
    });
}

void PlaceholderAds::Close() {
    if (!card_) return;
    card_.reset();
    // Card and callbacks are cleared before anyone is told, so onClosed may call Show again
    // without its new callbacks being wiped.
    PlaceholderShow ended = std::move(show_);
    show_ = {};
    onCovered.Raise(false);
    if (ended.onClosed) ended.onClosed();
}

void PlaceholderAds::Click() {
    if (card_ && show_.onClicked) show_.onClicked();
}

void PlaceholderAds::Countdown(float realSeconds) {
    if (!card_) return;
    PlaceholderCard& card = *card_;
    float total = card.kind == PlaceholderAdKind::Rewarded ? options.rewardedSeconds
                                                           : options.interstitialSeconds;
    card.secondsLeft = std::max(0.0f, card.secondsLeft - realSeconds);
    // Tested before the reward: a 5 second rewarded card closes once 2.5 or less are left, without
    // onRewarded, even if one long frame takes the count to zero.
    if (options.closeEarly && card.secondsLeft <= total * 0.5f) return Close();
    if (card.secondsLeft > 0) return;
    // A card left open stays at zero and gets here every frame; the flag keeps the reward to one.
    if (card.kind == PlaceholderAdKind::Rewarded && !card.rewardEarned) {
        card.rewardEarned = true;
        if (show_.onRewarded) show_.onRewarded();
    }
    if (options.closeAtEnd) Close();
}

void PlaceholderAds::Update(float realSeconds) {
    // Calls queued by earlier calls, then loads that are due, then the card.
    auto due = std::move(queue_);
    // Calls queued while `due` runs land in the emptied queue and wait for the next Update.
    queue_.clear();
    for (auto& call : due)
        call();

    std::vector<Loading> finished;
    for (auto& load : loading_)
        load.secondsLeft -= realSeconds;
    // Due loads leave the list before their callbacks run, because `done` may call Load and grow
    // loading_.
    std::erase_if(loading_, [&](Loading& load) {
        if (load.secondsLeft > 0) return false;
        finished.push_back(std::move(load));
        return true;
    });
    for (auto& load : finished) {
        if (load.ok) ready_[int(load.kind)] = true;
        if (load.done) load.done(load.ok, load.error);
    }

    Countdown(realSeconds);
}

}  // namespace engine
