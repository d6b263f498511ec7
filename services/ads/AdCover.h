#pragma once
// Holds the game still while an ad covers it: game time stops, game input is
// blocked and, unless the service sees to it, the sound is muted. Everything
// returns to what it was once the ad is gone, but a time scale that the game
// set meanwhile is kept.

namespace services {

class AdCover {
public:
    void SetCovered(bool covered, bool muteAudio);
    bool Covered() const { return covered_; }

private:
    bool covered_ = false;
    bool mutedAudio_ = false;
    float timeScale_ = 1;
    float volume_ = 1;
};

}  // namespace services
