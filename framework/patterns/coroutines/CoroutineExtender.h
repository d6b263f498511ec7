#pragma once
// Callbacks after a wait, each a two-step routine started on `host`: it waits,
// then calls `callback` when one is set. The routine dies with its host.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarnwick::DesignPatterns::Coroutines {

class CoroutineExtender {
public:
    using Callback = std::function<void()>;
    using Predicate = std::function<bool()>;

    static engine::RoutineId WaitForSeconds(engine::Component& host, float seconds,
                                            Callback callback);
    static engine::RoutineId WaitForSecondsRealtime(engine::Component& host, float seconds,
                                                    Callback callback);
    static engine::RoutineId WaitWhile(engine::Component& host, Predicate predicate,
                                       Callback callback);
    static engine::RoutineId WaitUntil(engine::Component& host, Predicate predicate,
                                       Callback callback);
    /// One frame.
    static engine::RoutineId WaitUpdate(engine::Component& host, Callback callback);
    static engine::RoutineId WaitFixedUpdate(engine::Component& host, Callback callback);
    static engine::RoutineId WaitEndOfFrame(engine::Component& host, Callback callback);
};

}  // namespace Tarnwick::DesignPatterns::Coroutines
