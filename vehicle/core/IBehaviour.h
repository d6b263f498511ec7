#pragma once
// What the driving scene gives a vehicle to run in each physics step (the
// player's jump tracking and statistics, or a bot's), torn down with it.

namespace Tovr {

class IBehaviour {
public:
    virtual ~IBehaviour() = default;
    virtual void FixedStep() = 0;
    virtual void Teardown() = 0;
};

}  // namespace Tovr
