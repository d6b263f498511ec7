/*
 * Hands out the installed store, or else one made in memory on first need and then kept, so a
 * switch to another store and back finds it again.
 */
#include "vehicle/core/PlayerStore.h"

#include <memory>

#include "engine/core/Statics.h"
#include "engine/platform/Prefs.h"

namespace Tovr {
namespace {

engine::Static<engine::Prefs*> installed{nullptr};
engine::Static<std::shared_ptr<engine::Prefs>> inMemory;

}  // namespace

engine::Prefs& PlayerStore() {
    if (*installed) return **installed;
    if (!*inMemory) *inMemory = std::make_shared<engine::Prefs>(":memory:");
    return **inMemory;
}

void UsePlayerStore(engine::Prefs* store) {
    installed = store;
}

}  // namespace Tovr
