#pragma once
// Requests an interstitial at regular real-time intervals while the game
// runs, each announced by a five-second countdown that windows and the
// driving controls show. Real time, so a paused drive does not stop it.
// Stopping it also ends a countdown under way and takes it off the screen.

#include <utility>

#include "engine/core/Event.h"

namespace services {

class InterstitialAdsShowTimer {
public:
    static constexpr int ALERT_TIME = 5;               // seconds of countdown
    static constexpr float kReadyPollSeconds = 0.25f;  // real time

    /// Raised with the seconds left, 5 down to 0, before each interstitial,
    /// and with 0 when the timer is stopped.
    static engine::Event<int>& onAdAlert();

    /// Called once an ad service is ready; reads the remote switch once.
    static void Start();
    /// After a pre-drive interstitial: the next cycle with the active scene's interval.
    static void Restart();
    static void Stop();
    /// For an ad service that runs no timed interstitials: the timer stays
    /// off for the run, and Restart does nothing.
    static void SwitchOff();

    /// The active scene's interval: (seconds, found).
    static std::pair<float, bool> GetSettings();

    static bool IsRunning();
    static bool IsSwitchedOff();
};

}  // namespace services
