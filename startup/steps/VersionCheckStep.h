#pragma once
// Refuses to go on with an installed version below the remote minimum: the
// step then never ends, so start-up stays at its number with the sliding
// message up. It waits without being restarted and logs the refusal once;
// the message comes back each time it has slid away. A version text that
// cannot be read (installed or remote) is logged as an error saying which,
// and start-up goes on, as the check cannot be made.

#include "startup/StepsLoader.h"

namespace startup {

class VersionCheckStep : public StepsLoader::Step {
public:
    static constexpr const char* kMessage = "Version not available";
    static constexpr float kMessageSeconds = 60;
    // The message slides out after its time; it is shown again once it is gone.
    static constexpr float kMessageRepeatSeconds = kMessageSeconds + 1;  // real time

    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
