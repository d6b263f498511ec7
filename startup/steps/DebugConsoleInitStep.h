#pragma once
// Makes the in-game debug console in test builds; release builds have none.

#include "startup/StepsLoader.h"

namespace startup {

class DebugConsoleInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
