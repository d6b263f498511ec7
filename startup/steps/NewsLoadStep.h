#pragma once
// Fetches the news for the main menu when the remote configuration was
// loaded, and waits for the answer frame by frame. A request that ends
// without a result counts as no news; start-up goes on either way.

#include "startup/StepsLoader.h"

namespace startup {

class NewsLoadStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
