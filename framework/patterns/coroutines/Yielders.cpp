/*
 * Keeps one wait per distinct duration in a map made on the first call; asking for 2.5 seconds
 * again returns the entry already stored.
 */
#include "framework/patterns/coroutines/Yielders.h"

namespace Tarnwick::DesignPatterns::Coroutines {

const engine::Seconds& Yielders::WaitForSeconds(float seconds) {
    // Never released, like the global cache.
    static ::Yielders::TimeIntervals cache = [] {
        ::Yielders::TimeIntervals map;
        map.reserve(kInitialCapacity);
        return map;
    }();
    return cache.try_emplace(seconds, engine::Seconds{seconds}).first->second;
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
