/*
 * Creates one body in the current PhysicsScene and reaches it by id from then on. The scene must
 * have woken first, because a body looks for it only in its own Awake. Without a valid body, reads
 * fall back to the object's transform, the Mass field or zero, and writes meant for the body are
 * dropped. Contacts come in through Deliver, and SyncObject carries the simulated pose out to the
 * object.
 */
#include "vehicle/physics/PhysicsBody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "vehicle/physics/PhysicsScene.h"

namespace Tovr {
namespace {

namespace ph = engine::physics;

// One NaN or infinite component fails the whole vector. The setters then skip the call, so the
// body keeps its last good value and the bad number does not spread through the simulation.
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

ph::World* PhysicsBody::PhysicsWorld() const {
    return scene_ ? &scene_->World() : nullptr;
}

bool PhysicsBody::IsValid() const {
    return scene_ && scene_->World().IsValid(id_);
}

void PhysicsBody::Awake() {
    PhysicsScene* scene = PhysicsScene::Current();
    // With scene_ left null, IsValid stays false and the other methods take their fallbacks.
    if (!scene) {
        engine::LogError("[PhysicsBody] {} has no physics scene to live in", GetObject().name);
        return;
    }
    scene_ = scene;
    auto& transform = GetTransform();
    const glm::vec3 scale = transform.LossyScale();
    ph::BodyDesc desc;
    desc.type = Type == Kind::Static    ? ph::BodyType::Static
                : Type == Kind::Dynamic ? ph::BodyType::Dynamic
                                        : ph::BodyType::Kinematic;
    desc.pose = {transform.Position(), transform.Rotation()};
    // Boxes are given in the object's space, so the object's scale is baked in: a half extent of
    // 0.5 at scale 2 becomes 1. The absolute value keeps extents positive under a mirrored,
    // negative scale.
    for (const auto& box : Boxes)
        desc.colliders.push_back(
            ph::Collider::Box(glm::abs(box.HalfExtents * scale), box.Center * scale, box.Rotation));
    // With no boxes listed the body becomes a unit cube at the object's scale, since half the
    // scale is the half extent.
    if (desc.colliders.empty()) desc.colliders.push_back(ph::Collider::Box(glm::abs(scale) * 0.5f));
    desc.mass = Mass;
    if (Inertia != glm::vec3(0.0f)) desc.inertia = Inertia;
    desc.friction = Friction;
    desc.linearDamping = LinearDamping;
    desc.angularDamping = AngularDamping;
    desc.continuous = Continuous;
    desc.trigger = Trigger;
    desc.layer = GetObject().layer;
    // Dynamic bodies are kept awake even when at rest.
    desc.canSleep = Type != Kind::Dynamic;
    // Registered before the body is made, because the description carries the number by which
    // contact reports find this component again.
    user_ = scene->Register(*this);
    desc.user = user_;
    id_ = scene->World().CreateBody(desc);
}

void PhysicsBody::OnDestroy() {
    // The handle is null when Awake found no scene, and then there is nothing to take back.
    if (!scene_) return;
    scene_->Unregister(user_);
    if (scene_->World().IsValid(id_)) scene_->World().DestroyBody(id_);
}

void PhysicsBody::FixedUpdate() {
    if (!frozen_ || !IsValid()) return;
    glm::vec3 v = Velocity();
    // Only the horizontal speed is cleared, so a held car can still drop and settle on its wheels.
    SetVelocity({0.0f, v.y, 0.0f});
    glm::vec3 p = Position();
    // Clearing the speed does not undo drift from the last step, so X and Z are put back too,
    // while height and rotation stay as simulated.
    if (p.x != frozenAt_.x || p.z != frozenAt_.z)
        scene_->World().SetPose(id_, {{frozenAt_.x, p.y, frozenAt_.z}, Rotation()});
}

void PhysicsBody::FreezeHorizontal(bool frozen) {
    frozen_ = frozen;
    // The hold point is wherever the body stands at the moment of the call.
    frozenAt_ = Position();
}

glm::vec3 PhysicsBody::Velocity() const {
    return IsValid() ? scene_->World().LinearVelocity(id_) : glm::vec3(0.0f);
}

void PhysicsBody::SetVelocity(glm::vec3 velocity) {
    if (IsValid() && Finite(velocity)) scene_->World().SetLinearVelocity(id_, velocity);
}

glm::vec3 PhysicsBody::AngularVelocity() const {
    return IsValid() ? scene_->World().AngularVelocity(id_) : glm::vec3(0.0f);
}

void PhysicsBody::SetAngularVelocity(glm::vec3 velocity) {
    if (IsValid() && Finite(velocity)) scene_->World().SetAngularVelocity(id_, velocity);
}

glm::vec3 PhysicsBody::VelocityAtPoint(glm::vec3 worldPoint) const {
    return IsValid() ? scene_->World().VelocityAtPoint(id_, worldPoint) : glm::vec3(0.0f);
}

glm::vec3 PhysicsBody::Position() const {
    return IsValid() ? scene_->World().GetPose(id_).position : GetTransform().Position();
}

glm::quat PhysicsBody::Rotation() const {
    return IsValid() ? scene_->World().GetPose(id_).rotation : GetTransform().Rotation();
}

void PhysicsBody::SetPose(glm::vec3 position, glm::quat rotation) {
    if (!Finite(position)) return;
    // The object is written directly as well, so it moves even without a valid body and need not
    // wait for the next step.
    GetTransform().SetPositionAndRotation(position, rotation);
    if (IsValid()) scene_->World().SetPose(id_, {position, rotation});
    // Moves the hold point along, or a frozen body would be pulled back to its old place at the
    // next FixedUpdate.
    frozenAt_ = position;
}

float PhysicsBody::BodyMass() const {
    return IsValid() ? scene_->World().Mass(id_) : Mass;
}

void PhysicsBody::SetBodyMass(float mass) {
    // Changes the live body only; the Mass field keeps its configured value. Zero and negative
    // masses are ignored.
    if (IsValid() && std::isfinite(mass) && mass > 0.0f) scene_->World().SetMass(id_, mass);
}

void PhysicsBody::SetCenterOfMass(glm::vec3 local) {
    if (IsValid() && Finite(local)) scene_->World().SetCenterOfMass(id_, local);
}

glm::vec3 PhysicsBody::WorldCenterOfMass() const {
    return IsValid() ? scene_->World().WorldCenterOfMass(id_) : GetTransform().Position();
}

void PhysicsBody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint) {
    if (IsValid() && Finite(force) && Finite(worldPoint))
        scene_->World().AddForceAtPosition(id_, force, worldPoint);
}

void PhysicsBody::AddForce(glm::vec3 force) {
    if (IsValid() && Finite(force)) scene_->World().AddForce(id_, force);
}

void PhysicsBody::Deliver(const CollisionInfo& info, bool enter) {
    for (auto& component : GetObject().Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        // ICollisionListener is not itself a component type, so the cast picks out the components
        // that also implement it.
        if (auto* listener = dynamic_cast<ICollisionListener*>(component.get())) {
            if (enter)
                listener->OnBodyCollisionEnter(info);
            else
                listener->OnBodyCollisionStay(info);
        }
    }
}

void PhysicsBody::SyncObject() {
    if (!IsValid()) return;
    auto pose = scene_->World().GetPose(id_);
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace Tovr
