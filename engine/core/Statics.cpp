/*
 * Collects reset functions and runs them newest first; the list is kept, so it can run again.
 */
#include "engine/core/Statics.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, whichever file registers first.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void OnResetStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

}  // namespace engine
