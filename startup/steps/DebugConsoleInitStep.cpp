/*
 * Creates the console through DebugConsole::Init when the settings report a test build, then ends
 * the step.
 */
#include "startup/steps/DebugConsoleInitStep.h"

#include "services/config/GameSettings.h"
#include "startup/debug/DebugConsole.h"

namespace startup {

engine::Routine DebugConsoleInitStep::Act() {
    if (services::GameSettings::Instance()->IsTest()) DebugConsole::Init();
    EndStep();
    co_return;
}

}  // namespace startup
