#include "framework/patterns/coroutines/CoroutineContainer.h"

namespace Tarnwick::DesignPatterns::Coroutines {

void CoroutineContainer::StopAllRoutines() {
    engine::LogError(
        "[CoroutineContainer::StopAllCoroutines] routines stop with their owner; nothing "
        "to stop here");
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
