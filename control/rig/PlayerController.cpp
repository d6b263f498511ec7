/*
 * Binds itself first and passes the vehicle on to its parts only when that worked.
 */
#include "control/rig/PlayerController.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace Tovr {

void PlayerController::Fields(engine::FieldList& field) {
    InitializePlayer::Fields(field);
    field("InitializeObjects", InitializeObjects);
}

bool PlayerController::Initialize(VehicleController* vehicle) {
    const bool bound = BaseInitialize(vehicle);
    if (bound) {
        // The list may hold this very component; skipping it keeps Initialize from calling itself
        // without end.
        for (const auto& part : InitializeObjects)
            if (part && part.Get() != this) part->Initialize(vehicle);
    } else {
        GetWorld().Destroy(&GetObject());
    }
    return bound;
}

}  // namespace Tovr
