#pragma once
// The library's cache of game-time waits per exact duration, with the shared
// end-of-frame and physics-step waits.

#include <unordered_map>

#include "engine/core/Routine.h"
#include "framework/routines/Yielders.h"

namespace Tarnwick::DesignPatterns::Coroutines {

class Yielders {
public:
    static constexpr size_t kInitialCapacity = 100;

    static const engine::Seconds& WaitForSeconds(float seconds);
    static const engine::EndOfFrame& EndOfFrame() { return ::Yielders::EndOfFrame(); }
    static const engine::FixedStep& FixedUpdate() { return ::Yielders::FixedUpdate(); }
};

}  // namespace Tarnwick::DesignPatterns::Coroutines
