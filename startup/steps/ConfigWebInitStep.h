#pragma once
// Reads the downloaded configuration text into the remote configuration
// record. A text that cannot be read is the one failure of start-up: the
// application quits. An empty text, or the JSON null, keeps the defaults.

#include "startup/StepsLoader.h"

namespace startup {

class ConfigWebInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
