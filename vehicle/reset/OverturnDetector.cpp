/*
 * Subscribes to the vehicle's jump and landing events and samples its roll from Check. The jump
 * handler stores the take-off position, and the landing handler rearms the detector by clearing
 * the timer and the raised flag. In between, Check adds up time while the car is upside down with
 * something solid above its own roof, then raises OnRoofLanding with the distance from take-off.
 */
#include "vehicle/reset/OverturnDetector.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "vehicle/core/VehicleController.h"

namespace {
constexpr float kRoofRayMetres = 2.0f;
}

// Seeding _jumpPos with the current position gives a meaningful distance even if the car rolls
// over before its first jump. Both handlers capture this, so the detector must stay at one address
// while they are subscribed.
OverturnDetector::OverturnDetector(Tovr::VehicleController& vehicle)
    : _vehicleController(&vehicle), _jumpPos(vehicle.GetTransform().Position()) {
    auto& events = vehicle.Events();
    _jump = events.onJump.Subscribe(
        [this] { _jumpPos = _vehicleController->GetTransform().Position(); });
    _landing = events.onLanding.Subscribe([this](float) {
        _timer = 0.0f;
        _eventWasRaised = false;
    });
}

void OverturnDetector::Teardown() {
    _vehicleController->Events().onJump.Unsubscribe(_jump);
    _vehicleController->Events().onLanding.Unsubscribe(_landing);
}

// Works on the absolute angle with both limits excluded, so 175 and -175 pass while 170 does not.
bool OverturnDetector::RotationInRange(float z) {
    return std::fabs(z) > LOWER_THRESHOLD && std::fabs(z) < UPPER_THRESHOLD;
}

void OverturnDetector::Check() {
    // Counted per physics step of this vehicle, so the check runs every fifth step.
    if (++_steps % FRAMES_INTERVAL != 0 || _eventWasRaised) return;
    auto& transform = _vehicleController->GetTransform();
    const float roll = transform.EulerAngles().z;
    // One sample outside the range clears the timer, so the roof time has to be continuous.
    if (!RotationInRange(roll)) {
        _timer = 0.0f;
        return;
    }
    if (!engine::PhysicsSystem::Get()) return;
    const unsigned mask = ~engine::Layers::Mask({"My", "TransparentFX", "Ignore Raycast"});
    bool roofDown = false;
    // The ray follows the car's own up axis, which points at the ground when it is overturned.
    // Triggers and the car's own body are ignored, otherwise they would count as ground.
    for (const auto& hit :
         engine::Physics::RaycastAll(transform.Position(), transform.Up(), kRoofRayMetres, mask))
        if (hit.collider && !hit.collider->IsTrigger && hit.rigidbody != _vehicleController->RB())
            roofDown = true;
    if (roofDown) {
        // Adds the time of all five steps since the last check; with a 0.02 s step that is 0.1 s.
        _timer += engine::Time::kFixedDeltaTime * FRAMES_INTERVAL;
        if (_timer > TIME_THRESHOLD) {
            _eventWasRaised = true;
            _vehicleController->Events().OnRoofLanding(
                glm::distance(_jumpPos, transform.Position()));
        }
    } else {
        _timer = 0.0f;
    }
}
