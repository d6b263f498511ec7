/*
 * Picks the settings on each call: the hook's record when the hook is set and returns non-null,
 * otherwise one set of defaults built on first use.
 */
#include "services/ads/RewardSettingsAds.h"

#include "services/ServiceHooks.h"

namespace services {

const RewardSettingsAds& AdSettings() {
    if (Hooks().adSettings)
        if (const RewardSettingsAds* settings = Hooks().adSettings()) return *settings;
    static const RewardSettingsAds defaults = [] {
        RewardSettingsAds made;
        made.DelayFirstShowScene = kDefaultDelayFirstShowSeconds;
        made.Init();
        return made;
    }();
    return defaults;
}

}  // namespace services
