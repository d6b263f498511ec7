#include "services/ads/AdCover.h"

#include "engine/core/Time.h"
#include "services/ServiceHooks.h"

namespace services {

void AdCover::SetCovered(bool covered, bool muteAudio) {
    if (covered == covered_) return;
    covered_ = covered;
    if (covered) {
        timeScale_ = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        BlockInput(true);
        mutedAudio_ = muteAudio;
        if (mutedAudio_) {
            volume_ = AudioVolume();
            SetAudioVolume(0);
        }
        return;
    }
    // The game may have set its own time scale while the ad was up (an
    // interstitial lets the caller go on as soon as it shows: quitting a paused
    // drive unpauses it); that one stands.
    if (engine::Time::timeScale == 0) engine::Time::timeScale = timeScale_;
    BlockInput(false);
    if (mutedAudio_) SetAudioVolume(volume_);
    mutedAudio_ = false;
}

}  // namespace services
