#pragma once
// Keeps the ad banner as the game wants it: shown in the main menu, hidden
// elsewhere. Once a second (game time) it brings the service's banner in line
// with the wanted state and, when the remote configuration asks, keeps asking
// the service to show it while it is wanted.

#include <memory>

namespace services {

class AdsManager;

class AdsBannerDisplayer {
public:
    static constexpr float ObservationTimeout = 1;  // seconds of game time

    /// Takes the first initialised service; a second call is refused.
    static void Init(std::shared_ptr<AdsManager> adsManager);
    static void ShowBanner();
    static void HideBanner();
    /// The facade's scene hook: wanted in the main menu.
    static void SetNeedDisplay(bool need);

    static bool IsInit();
};

}  // namespace services
