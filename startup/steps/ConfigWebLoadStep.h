#pragma once
// Downloads the remote configuration file once, with a single attempt. A
// failed download is not a failure of start-up: the defaults stay and the
// news is skipped. With no configuration server set the game runs offline at
// once, without asking the network.

#include <string>

#include "startup/StepsLoader.h"

namespace startup {

class ConfigWebLoadStep : public StepsLoader::Step {
public:
    static constexpr int kAttempts = 1;

    using Step::Step;
    engine::Routine Act() override;

    /// The downloaded text, read by the parse step.
    std::string ResultJson;
};

}  // namespace startup
