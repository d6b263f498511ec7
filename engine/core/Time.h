#pragma once
// The clocks of the running game. The main loop advances them; game code reads
// them. Game time stands still while the time scale is 0; real time does not.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;  // seconds of game time per physics step
    static constexpr float kMaxDeltaTime = 0.25f;    // the cap on catching up, in seconds

    static float deltaTime;          // game seconds this frame (fixed step inside a physics step)
    static float unscaledDeltaTime;  // real seconds this frame
    static double time;              // game seconds since start
    static double unscaledTime;      // real seconds since start
    static double fixedTime;         // game seconds at the start of the current physics step
    static float timeScale;          // 0 pauses game time
    static int64_t frameCount;
    static bool inFixedStep;
    static float interpolation;  // 0..1: how far drawing is between the last two physics steps

    /// Puts every clock back to its start.
    static void Reset();
};

}  // namespace engine
