/*
 * Ties a wheel component to the wheel that the physics world simulates under wheel_. Enabling and
 * disabling attach and detach it, ApplySettings carries edited fields in, and the queries read
 * contact, spin and pose back out. While no wheel is running, the queries report no ground, zero
 * speed and a pose taken from the object.
 */
#include "engine/scene/physics/WheelCollider.h"

#include "engine/core/Object.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"

namespace engine {
namespace {
// Looked up on each call, not kept as a pointer; null means no system, no id or no wheel found.
const physics::WheelCollider* Live(physics::WheelId id) {
    PhysicsSystem* system = PhysicsSystem::Get();
    return system && !id.IsNull() ? system->Physics().Wheel(id) : nullptr;
}
}  // namespace

void WheelCollider::OnEnable() {
    if (auto* system = PhysicsSystem::Get()) system->Attach(*this);
}

void WheelCollider::OnDisable() {
    if (auto* system = PhysicsSystem::Get()) system->Detach(*this);
}

Rigidbody* WheelCollider::AttachedRigidbody() const {
    return GetObject().GetComponentInParent<Rigidbody>();
}

// Low values are raised in the result while the fields stay as they were: a Radius of -0.2 gives
// 0, and a WheelMass of 0 gives 0.1, so the mass is above zero. Center is not filled in here.
physics::WheelSettings WheelCollider::Settings() const {
    physics::WheelSettings settings;
    settings.radius = std::max(0.0f, Radius);
    settings.mass = std::max(0.1f, WheelMass);
    settings.dampingRate = WheelDampingRate;
    settings.suspensionDistance = std::max(0.0f, SuspensionDistance);
    settings.forceAppPointDistance = ForceAppPointDistance;
    settings.spring = {SuspensionSpring.spring, SuspensionSpring.damper,
                       SuspensionSpring.targetPosition};
    settings.forwardFriction = ForwardFriction.ToPhysics();
    settings.sidewaysFriction = SidewaysFriction.ToPhysics();
    return settings;
}

void WheelCollider::ApplySettings() {
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || wheel_.IsNull()) return;
    physics::WheelCollider* wheel = system->Physics().Wheel(wheel_);
    Rigidbody* body = AttachedRigidbody();
    if (!wheel || !body) return;
    Transform& t = body->GetTransform();
    // The pose is that of the rigidbody, not of the wheel's object, because the wheel centre is
    // kept in body space.
    wheel->settings = PhysicsSystem::WheelSettings(*this, {t.Position(), t.Rotation()});
    body->WakeUp();  // a parked body feels its new wheels
}

bool WheelCollider::IsGrounded() const {
    const auto* wheel = Live(wheel_);
    return wheel && wheel->IsGrounded();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    const auto* wheel = Live(wheel_);
    physics::WheelHit raw;
    if (!wheel || !wheel->GetGroundHit(raw)) return false;
    hit.point = raw.point;
    hit.normal = raw.normal;
    hit.forwardDir = raw.forwardDir;
    hit.sidewaysDir = raw.sidewaysDir;
    hit.force = raw.force;
    hit.forwardSlip = raw.forwardSlip;
    hit.sidewaysSlip = raw.sidewaysSlip;
    // Get needs no null check here, as Live finds a wheel only when a system exists.
    hit.collider = PhysicsSystem::Get()->ColliderOf(raw.collider, 0);
    return true;
}

float WheelCollider::Rpm() const {
    const auto* wheel = Live(wheel_);
    return wheel ? wheel->Rpm() : 0.0f;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    PhysicsSystem* system = PhysicsSystem::Get();
    if (!system || wheel_.IsNull() || !Live(wheel_)) {
        position = GetTransform().TransformPoint(Center);
        rotation = GetTransform().Rotation();
        return;
    }
    physics::Pose pose = system->Physics().WheelPose(wheel_);
    position = pose.position;
    rotation = pose.rotation;
}

}  // namespace engine
