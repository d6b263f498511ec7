/*
 * Holds steps that end themselves on their first run without suspending. The co_return makes each
 * body a coroutine, as the Routine return type needs, so it has to stay even though nothing is
 * awaited.
 */
#include "startup/steps/PassSteps.h"

#include "engine/core/Log.h"
#include "services/config/GdprController.h"

namespace startup {

engine::Routine FirstStep::Act() {
    EndStep();
    co_return;
}

engine::Routine AppTrackingTransparencyStep::Act() {
    EndStep();
    co_return;
}

engine::Routine GdprStep::Act() {
    engine::LogDebug("[GdprStep::Act] consent applies: {}", services::GdprController::IsActive());
    EndStep();
    co_return;
}

engine::Routine FinalStep::Act() {
    EndStep();
    co_return;
}

}  // namespace startup
