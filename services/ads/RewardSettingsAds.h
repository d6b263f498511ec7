#pragma once
// The ad settings the services read: the game data's record (what each
// rewarded-ad place pays, the interstitial pacing and the in-game interval per
// scene), or built-in defaults when no game data is connected.

#include "framework/gamedata/RewardSettingsAds.h"

namespace services {

using ::AdvertisingCallPlace;
using Source::Scripts::Advert::SettingsLaunchAds::InterstitialSettingsAds;
using Source::Scripts::Advert::SettingsLaunchAds::RewardSettingsAds;

/// Seconds before the first in-game interstitial when no game data is connected.
inline constexpr float kDefaultDelayFirstShowSeconds = 60;

/// The game data's ad settings, or built-in defaults when none are connected.
const RewardSettingsAds& AdSettings();

}  // namespace services
