/*
 * Hands out shared wait objects by reference: timed waits come from two maps keyed by duration,
 * the other two are function-level constants. The maps are built together on first use and only
 * ever grow.
 */
#include "framework/routines/Yielders.h"

namespace {

struct Caches {
    Yielders::TimeIntervals game;
    Yielders::RealTimeIntervals real;
    Caches() {
        // Room for 50 durations up front avoids early rehashing; it is not a limit.
        game.reserve(Yielders::kInitialCapacity);
        real.reserve(Yielders::kInitialCapacity);
    }
};

// Never released: routines may hold a reference to an entry at any moment.
Caches& Cache() {
    static Caches caches;
    return caches;
}

}  // namespace

const engine::Seconds& Yielders::WaitForSeconds(float seconds) {
    // Builds an entry only when the duration is new. References to unordered_map elements survive
    // rehashing, so those handed out earlier stay valid as the map grows.
    return Cache().game.try_emplace(seconds, engine::Seconds{seconds}).first->second;
}

const engine::RealSeconds& Yielders::WaitForSecondsRealtime(float seconds) {
    return Cache().real.try_emplace(seconds, engine::RealSeconds{seconds}).first->second;
}

const engine::EndOfFrame& Yielders::EndOfFrame() {
    static const engine::EndOfFrame wait;
    return wait;
}

const engine::FixedStep& Yielders::FixedUpdate() {
    static const engine::FixedStep wait;
    return wait;
}
