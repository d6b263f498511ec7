/*
 * Logs the type behind an unusable handle, then aborts the program.
 */
#include "engine/core/Handle.h"

#include "engine/core/Log.h"

namespace engine {

void FailNullHandle(const char* type) {
    LogError("[Handle] used a destroyed or empty reference to {}", type);
    std::abort();
}

}  // namespace engine
