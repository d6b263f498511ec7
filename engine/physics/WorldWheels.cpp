// Adding, finding and removing wheel colliders, and where a wheel is drawn.

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WorldData.h"

#include "engine/core/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace engine::physics {

// When the wheel is off the ground the caller's hit is left untouched, so it must not be read
// unless this returns true.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

float WheelCollider::Rpm() const {
    // Converts radians per second to turns per minute: an omega_ of 2 pi is one turn a second and
    // gives 60. The sign is kept.
    return omega_ * 60.0f / glm::two_pi<float>();
}

WheelId World::AddWheel(BodyId body, const WheelSettings& settings) {
    WorldData& data = *data_;
    BodySlot* slot = data.Find(body);
    if (!slot || slot->type != BodyType::Dynamic) {
        LogError("[Physics] a wheel needs a dynamic body");
        return {};
    }
    uint32_t index;
    if (!data.freeWheels.empty()) {
        index = data.freeWheels.back();
        data.freeWheels.pop_back();
    } else {
        index = uint32_t(data.wheels.size());
        data.wheels.emplace_back();
    }
    WheelSlot& wheel = data.wheels[index];
    wheel.alive = true;
    // A recycled slot still holds the last wheel's state, so it is reset before the new settings
    // go in.
    wheel.wheel = WheelCollider{};
    wheel.wheel.settings = settings;
    wheel.wheel.body_ = body;
    // The wheel starts hanging at full suspension travel; a negative distance counts as none.
    wheel.wheel.extension_ = std::max(0.0f, settings.suspensionDistance);
    // The body lists its wheels by index, and RemoveWheel has to take the entry out again before
    // the index is reused.
    slot->wheels.push_back(index);
    return {index, wheel.generation};
}

void World::RemoveWheel(WheelId id) {
    WorldData& data = *data_;
    // Wheel also fails when the body is gone, so in that case this call does nothing.
    if (!Wheel(id)) return;
    WheelSlot& wheel = data.wheels[id.index];
    if (BodySlot* body = data.Find(wheel.wheel.body_)) std::erase(body->wheels, id.index);
    wheel.alive = false;
    if (++wheel.generation == 0) wheel.generation = 1;
    data.freeWheels.push_back(id.index);
}

// An id is good only while its slot is alive, its generation matches and its body still exists;
// otherwise the result is null.
WheelCollider* World::Wheel(WheelId id) {
    WorldData& data = *data_;
    if (id.IsNull() || id.index >= data.wheels.size()) return nullptr;
    WheelSlot& wheel = data.wheels[id.index];
    if (!wheel.alive || wheel.generation != id.generation) return nullptr;
    return data.Find(wheel.wheel.body_) ? &wheel.wheel : nullptr;
}

const WheelCollider* World::Wheel(WheelId id) const {
    return const_cast<World*>(this)->Wheel(id);
}

Pose World::WheelPose(WheelId id) const {
    const WheelCollider* wheel = Wheel(id);
    if (!wheel) return {};
    const Pose body = GetPose(wheel->body_);
    // The hub drops from its mount by the current extension: a mount at y = -0.3 with 0.1 of
    // extension puts it at -0.4 in body space.
    const glm::vec3 centre = wheel->settings.center - glm::vec3(0, wheel->extension_, 0);
    const glm::quat steer = glm::angleAxis(glm::radians(wheel->steerAngle), glm::vec3(0, 1, 0));
    const glm::quat spin = glm::angleAxis(wheel->spinAngle_, glm::vec3(1, 0, 0));
    // The spin acts first, about the wheel's own axle, and the steering then turns that axle. In
    // the other order the steered axle would tumble as the wheel rolled.
    return {body.TransformPoint(centre), body.rotation * steer * spin};
}

void World::ConfigureWheelSubsteps(BodyId body, float speedThreshold, int stepsBelow,
                                   int stepsAbove) {
    BodySlot* slot = data_->Find(body);
    if (!slot) return;
    // Both counts are kept at 1 or more, so zero or negative input still leaves one substep.
    slot->substeps = {speedThreshold, std::max(1, stepsBelow), std::max(1, stepsAbove)};
}

}  // namespace engine::physics
