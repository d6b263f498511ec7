#pragma once
// The stuck, reverse and reset cycle of the drift and pursuit bots: stuck for
// a while, the bot backs out with its steering turned round; stuck again soon
// after, it is put back where it stands.

#include "control/ai/BaseAIControl.h"

namespace Tovr {

class StuckRecovery {
public:
    bool Reverse = false;
    float ReverseTimer = 0.0f;
    float LastReverceTime = -1e9f;  // never reversed yet

    /// At the end of a forward step. `reverseBrake` is the brake-reverse pedal
    /// of a reversal.
    void AfterForwardStep(BaseAIControl& driver, float reverseBrake);
    /// Instead of a forward step while reversing.
    void ReverseStep(const BaseAIControl& driver);
};

}  // namespace Tovr
