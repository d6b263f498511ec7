#pragma once
// Air on a moving vehicle: a force in this object's space (up: downforce when
// negative; forward: drag when negative), growing with speed to its whole
// size at MaxSpeed, applied at this object's position.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Tovr {

class VehicleController;

class AerodynamicForce : public engine::Component {
public:
    float MaxForvardForce = 0.0f;  // newtons
    float MaxUpForce = -1000.0f;   // newtons
    float MaxSpeed = 100.0f;       // metres per second

    void Fields(engine::FieldList& field) override {
        field("MaxForvardForce", MaxForvardForce);
        field("MaxUpForce", MaxUpForce);
        field("MaxSpeed", MaxSpeed);
    }

    /// The force at this speed, in world space.
    glm::vec3 ForceAt(float speed) const;

private:
    void Start() override;
    void FixedUpdate() override;
    VehicleController* Vehicle = nullptr;
};

}  // namespace Tovr
