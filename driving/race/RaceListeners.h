#pragma once
// The parts of the game below the races that follow them: the music, and the
// resetter of the player's car when it resets along race points. They cannot
// hear the race events themselves, so the races connect them here.

namespace Race {

class RaceEvents;

/// Subscribes the listeners to a new set of race events.
void ConnectSceneListeners(RaceEvents& events);

}  // namespace Race
