/*
 * Passes calls on a rigidbody component to the body that the physics system holds for it, named by
 * body_. Enabling attaches the component and disabling detaches it; in between, calls look the
 * body up afresh through Live. With no live body, reads fall back to the transform, the Mass field
 * or a zero value, and forces and velocities are dropped, not stored for later.
 */
#include "engine/scene/physics/Rigidbody.h"

#include "engine/core/Object.h"
#include "engine/scene/physics/PhysicsSystem.h"

namespace engine {
namespace {
// Gives the world only while the system runs, body_ is set and the world still accepts that id, so
// a non-null result means body_ can be used.
physics::World* Live(const Rigidbody& body) {
    PhysicsSystem* system = PhysicsSystem::Get();
    return system && body.HasBody() && system->Physics().IsValid(body.Body()) ? &system->Physics()
                                                                              : nullptr;
}
}  // namespace

void Rigidbody::OnEnable() {
    if (auto* system = PhysicsSystem::Get()) system->Attach(*this);
}

void Rigidbody::OnDisable() {
    if (auto* system = PhysicsSystem::Get()) system->Detach(*this);
    // Cleared after Detach, which gets the component while the id is still set; from here HasBody
    // is false and Live gives null.
    body_ = {};
}

glm::vec3 Rigidbody::Position() const {
    auto* w = Live(*this);
    return w ? w->GetPose(body_).position : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    auto* w = Live(*this);
    return w ? w->GetPose(body_).rotation : GetTransform().Rotation();
}

// Writes the object and the body together, so that the transform and Position, which prefers the
// body, agree at once. With no live body only the object moves.
void Rigidbody::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    if (auto* w = Live(*this)) w->SetPose(body_, {position, rotation});
}

glm::vec3 Rigidbody::Velocity() const {
    auto* w = Live(*this);
    return w ? w->LinearVelocity(body_) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (auto* w = Live(*this)) w->SetLinearVelocity(body_, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    auto* w = Live(*this);
    return w ? w->AngularVelocity(body_) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (auto* w = Live(*this)) w->SetAngularVelocity(body_, velocity);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    auto* w = Live(*this);
    return w ? w->VelocityAtPoint(body_, worldPoint) : glm::vec3(0.0f);
}

glm::vec3 Rigidbody::CenterOfMass() const {
    auto* w = Live(*this);
    return w ? w->CenterOfMass(body_) : glm::vec3(0.0f);
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    if (auto* w = Live(*this)) w->SetCenterOfMass(body_, local);
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    auto* w = Live(*this);
    return w ? w->WorldCenterOfMass(body_) : GetTransform().Position();
}

glm::vec3 Rigidbody::InertiaTensor() const {
    auto* w = Live(*this);
    return w ? w->Inertia(body_) : glm::vec3(Mass);
}

void Rigidbody::SetMass(float mass) {
    Mass = mass;
    if (auto* w = Live(*this)) w->SetMass(body_, mass);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == IsKinematic) return;
    IsKinematic = kinematic;
    // A disabled component only records the flag. An enabled one is taken out and attached again,
    // with IsKinematic already changed so that Attach sees the new value.
    if (!IsActiveAndEnabled()) return;
    if (auto* system = PhysicsSystem::Get()) {
        system->Detach(*this);
        system->Attach(*this);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (auto* w = Live(*this)) w->AddForce(body_, force, mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Turns a local force into world axes: after a quarter turn about +Y, (0, 0, 10) becomes (10,
    // 0, 0).
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
    if (auto* w = Live(*this)) w->AddForceAtPosition(body_, force, worldPoint, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (auto* w = Live(*this)) w->AddTorque(body_, torque, mode);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

bool Rigidbody::IsSleeping() const {
    auto* w = Live(*this);
    return w && w->IsSleeping(body_);
}

void Rigidbody::WakeUp() {
    if (auto* w = Live(*this)) w->WakeUp(body_);
}

void Rigidbody::Sleep() {
    if (auto* w = Live(*this)) w->Sleep(body_);
}

}  // namespace engine
