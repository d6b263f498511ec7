#pragma once
// A reward offer handed to the watch-ad and double-reward panels: the
// currency, the single reward, and what to run when the player takes the ad
// or the single reward (each followed by the offer's common handler).

#include <functional>

#include "vehicle/catalogue/CurrencyType.h"

namespace CheckPoints::GUI {

class WatchAdSettings {
public:
    using Action = std::function<void()>;

    WatchAdSettings() = default;
    WatchAdSettings(CurrencyType currency, int reward, Action onYes, Action onNo, Action onAny)
        : currency_(currency), reward_(reward) {
        yes_ = Combine(std::move(onYes), onAny);
        no_ = Combine(std::move(onNo), std::move(onAny));
    }

    const Action& OnYesClick() const { return yes_; }
    const Action& OnNoClick() const { return no_; }
    CurrencyType Currency() const { return currency_; }
    int Reward() const { return reward_; }

private:
    static Action Combine(Action first, Action then) {
        if (!first) return then;
        if (!then) return first;
        return [first = std::move(first), then = std::move(then)] {
            first();
            then();
        };
    }

    CurrencyType currency_ = CurrencyType::Soft;
    int reward_ = 0;
    Action yes_, no_;
};

}  // namespace CheckPoints::GUI
