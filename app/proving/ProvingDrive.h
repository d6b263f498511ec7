#pragma once
// Puts the player in a real car on the proving ground: the garage's current
// car at this object's pose, and the player rig (input, chase camera, HUD)
// bound to it. The scene's own camera steps aside for the rig's.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace app {

class ProvingDrive : public engine::Component {
public:
    int CarId = 0;  // 0: the garage's current car

private:
    void Start() override;

public:
    void Fields(engine::FieldList& field) override { field("CarId", CarId); }
};

}  // namespace app
