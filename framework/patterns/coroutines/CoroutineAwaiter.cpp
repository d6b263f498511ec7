/*
 * Starts a routine on the library's singleton host, or on the global container when Instance()
 * gives null because the destroyed singleton is not made again.
 */
#include "framework/patterns/coroutines/CoroutineAwaiter.h"

#include "framework/patterns/coroutines/CoroutineContainer.h"
#include "framework/routines/CoroutineContainer.h"

namespace Tarnwick::DesignPatterns::Coroutines::detail {

engine::RoutineId StartOnLibraryHost(engine::Routine routine) {
    if (auto* host = Coroutines::CoroutineContainer::Instance())
        return host->StartRoutine(std::move(routine));
    return ::CoroutineContainer::Start(std::move(routine));
}

}  // namespace Tarnwick::DesignPatterns::Coroutines::detail
