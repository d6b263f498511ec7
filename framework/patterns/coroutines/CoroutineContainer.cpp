/*
 * Answers a request to stop all routines with a logged error alone, so running routines carry on.
 */
#include "framework/patterns/coroutines/CoroutineContainer.h"

namespace Tarnwick::DesignPatterns::Coroutines {

void CoroutineContainer::StopAllRoutines() {
    engine::LogError(
        "[CoroutineContainer::StopAllCoroutines] Волк не тот кто охотится один, а тот кто "
        "охотится два");
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
