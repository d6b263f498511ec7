/*
 * Scales an authored local force by the vehicle's speed and applies it to the vehicle's body at
 * this object's position, so an off-centre object also produces torque.
 */
#include "vehicle/settings/AerodynamicForce.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/core/VehicleController.h"

namespace Tovr {

void AerodynamicForce::Start() {
    Vehicle = GetObject().GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        engine::LogError("VehicleController not found");
        GetWorld().Destroy(this);
    }
}

namespace {
constexpr float kLeastForce = 1e-3f;  // newtons
}  // namespace

glm::vec3 AerodynamicForce::ForceAt(float speed) const {
    // The share grows linearly and is clamped: with the default 100 m/s, a speed of 50 gives half
    // of the -1000 N. A MaxSpeed of zero or less applies the whole force at every speed, which
    // also avoids the division.
    const float share = MaxSpeed > 0.0f ? engine::Clamp01(speed / MaxSpeed) : 1.0f;
    return GetTransform().TransformDirection({0.0f, MaxUpForce, MaxForvardForce}) * share;
}

void AerodynamicForce::FixedUpdate() {
    if (!Vehicle || !Vehicle->RB()) return;
    const glm::vec3 force = ForceAt(Vehicle->CurrentSpeed);
    // Pushing with nothing would still keep a parked car from falling asleep.
    if (glm::dot(force, force) < kLeastForce * kLeastForce) return;
    Vehicle->RB()->AddForceAtPosition(force, GetTransform().Position());
}

}  // namespace Tovr
