#pragma once
// The one set of race events. The race controllers raise them; the camera,
// the HUD widgets, the music, the race support on the player's car, the
// resetters and the pause window follow a race through them. Every event
// starts with a do-nothing handler, so raising never tests for a listener.

#include "engine/core/Event.h"

namespace Race {

class RaceController;

class RaceEvents {
public:
    RaceEvents();
    RaceEvents(const RaceEvents&) = delete;
    RaceEvents& operator=(const RaceEvents&) = delete;

    engine::Event<RaceController&> onPrepare;         // dark midpoint of the start fade
    engine::Event<RaceController&> onStart;           // the countdown's start header
    engine::Event<RaceController&> onRestart;         // restart from the pause window
    engine::Event<RaceController&> onRetry;           // retry after a lost race
    engine::Event<RaceController&> onFinish;          // the race ends, won or lost
    engine::Event<RaceController&> onLeave;           // left from the pause window
    engine::Event<RaceController&, bool> onComplete;  // ends for good; true when won
    engine::Event<int, int> onPointEnter;             // (waypoint index, member id)

    void OnPrepare(RaceController& race) { onPrepare.Raise(race); }
    void OnStart(RaceController& race) { onStart.Raise(race); }
    void OnRestart(RaceController& race) { onRestart.Raise(race); }
    void OnRetry(RaceController& race) { onRetry.Raise(race); }
    void OnFinish(RaceController& race) { onFinish.Raise(race); }
    void OnLeave(RaceController& race) { onLeave.Raise(race); }
    void OnComplete(RaceController& race, bool won) { onComplete.Raise(race, won); }
    void OnPointEnter(int index, int memberId) { onPointEnter.Raise(index, memberId); }
};

}  // namespace Race
