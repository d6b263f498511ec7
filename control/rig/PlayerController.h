#pragma once
// The root of the player rig: given the player's car, it binds every part on
// its list (input, chase camera, HUD) to the same car, in list order.

#include <vector>

#include "control/rig/InitializePlayer.h"

namespace Tovr {

class PlayerController : public InitializePlayer {
public:
    std::vector<engine::Handle<InitializePlayer>> InitializeObjects;

    void Fields(engine::FieldList& field) override;

    /// Binds the parts; without a vehicle the whole rig is destroyed.
    bool Initialize(VehicleController* vehicle) override;
};

}  // namespace Tovr
