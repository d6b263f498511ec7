#include "services/ads/AdCover.h"

#include "engine/core/Time.h"
#include "services/ServiceHooks.h"

namespace services {

void AdCover::SetCovered(bool covered, bool muteAudio) {
    if (covered == covered_) return;
    covered_ = covered;
    auto& hooks = Hooks();
    if (covered) {
        timeScale_ = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        if (hooks.blockInput) hooks.blockInput(true);
        mutedAudio_ = muteAudio && hooks.setAudioVolume;
        if (mutedAudio_) {
            volume_ = hooks.audioVolume ? hooks.audioVolume() : 1.0f;
            hooks.setAudioVolume(0);
        }
        return;
    }
    engine::Time::timeScale = timeScale_;
    if (hooks.blockInput) hooks.blockInput(false);
    if (mutedAudio_) hooks.setAudioVolume(volume_);
    mutedAudio_ = false;
}

}  // namespace services
