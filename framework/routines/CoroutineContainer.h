#pragma once
// The global routine host: one hidden object, "CoroutineContainer", made on
// first use and kept across scene loads, that runs routines which must not
// die with a scene object, and delayed actions in real time (they keep going
// while the game is paused).

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

class CoroutineContainer : public engine::Component {
public:
    /// The host; made again when its object was destroyed.
    static CoroutineContainer* Instance();
    static void Init();

    static engine::RoutineId Start(engine::Routine routine);
    static void Stop(engine::RoutineId id);

    /// Runs `action` after `seconds` of real time, on the global host.
    static engine::RoutineId DelayAction(float seconds, std::function<void()> action);
    /// The same on `host`, so the delay dies with it; a missing, inactive or
    /// disabled host logs a warning and starts nothing.
    static engine::RoutineId DelayAction(float seconds, std::function<void()> action,
                                         engine::Handle<engine::Component> host);
    static engine::Routine DelayActionRoutine(float seconds, std::function<void()> action);
};
