/*
 * Builds one short routine per call from a wait and a callback and starts it on the caller's
 * component. The methods differ in the wait they pass to ThenCall; the returned id is the one the
 * host gave.
 */
#include "framework/patterns/coroutines/CoroutineExtender.h"

#include "framework/patterns/coroutines/Yielders.h"

namespace Tarnwick::DesignPatterns::Coroutines {

namespace {

// Both parameters are taken by value so that the coroutine frame owns them; the caller's arguments
// are gone by the time the wait ends.
template <class Wait>
engine::Routine ThenCall(Wait wait, CoroutineExtender::Callback callback) {
    co_await wait;
    // Calling an empty std::function would throw, so a missing callback just ends the routine.
    if (callback) callback();
}

}  // namespace

engine::RoutineId CoroutineExtender::WaitForSeconds(engine::Component& host, float seconds,
                                                    Callback callback) {
    return host.StartRoutine(ThenCall(Yielders::WaitForSeconds(seconds), std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitForSecondsRealtime(engine::Component& host, float seconds,
                                                            Callback callback) {
    return host.StartRoutine(ThenCall(engine::RealSeconds{seconds}, std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitWhile(engine::Component& host, Predicate predicate,
                                               Callback callback) {
    // Waits as long as the predicate returns true; the callback follows once it turns false.
    return host.StartRoutine(ThenCall(engine::While{std::move(predicate)}, std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitUntil(engine::Component& host, Predicate predicate,
                                               Callback callback) {
    // The reverse of WaitWhile: a false predicate keeps the routine waiting.
    return host.StartRoutine(ThenCall(engine::Until{std::move(predicate)}, std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitUpdate(engine::Component& host, Callback callback) {
    return host.StartRoutine(ThenCall(engine::NextFrame{}, std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitFixedUpdate(engine::Component& host, Callback callback) {
    return host.StartRoutine(ThenCall(Yielders::FixedUpdate(), std::move(callback)));
}

engine::RoutineId CoroutineExtender::WaitEndOfFrame(engine::Component& host, Callback callback) {
    return host.StartRoutine(ThenCall(Yielders::EndOfFrame(), std::move(callback)));
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
