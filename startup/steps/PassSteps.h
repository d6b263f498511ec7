#pragma once
// The start-up points that have nothing to wait for on this platform: the
// first and the final step, the tracking-permission point (nothing to ask)
// and the privacy-consent point (no consent form exists).

#include "startup/StepsLoader.h"

namespace startup {

class FirstStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

class AppTrackingTransparencyStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

class GdprStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

class FinalStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
