/*
 * Defines the game's clocks and registers the function that restores them.
 */
#include "engine/core/Time.h"

#include "engine/core/Statics.h"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
double Time::time = 0;
double Time::unscaledTime = 0;
double Time::fixedTime = 0;
float Time::timeScale = 1;
int64_t Time::frameCount = 0;
bool Time::inFixedStep = false;
float Time::interpolation = 0;

void Time::Reset() {
    // These values must match the initial ones above, or a restarted application would begin
    // differently from a fresh one.
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = fixedTime = 0;
    timeScale = 1;
    frameCount = 0;
    inFixedStep = false;
    interpolation = 0;
}

namespace {
const bool kRegistered = (OnResetStatics(&Time::Reset), true);
}

}  // namespace engine
