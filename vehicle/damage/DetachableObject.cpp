/*
 * Moves a car part through three states: fixed, loose on a hinge, and detached. Start caches the
 * car's body, damage controller and the part's own shapes, which SetAsLoose later relies on.
 * Damage reaches SetDamageForce, which calls SetAsLoose once the part has taken enough; that gives
 * the part a rigidbody and, if it can, a hinge to the car. From then on Update checks the hinge
 * every frame and calls Detach when it is gone, has drifted or has been driven too fast. IsLoose
 * and IsDetached guard these steps.
 */
#include "vehicle/damage/DetachableObject.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Joint.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace Tovr {
namespace {

constexpr float kDriftToFall = 0.5f;  // metres the hinge may wander before the part falls

}  // namespace

void DetachableObject::Fields(engine::FieldList& field) {
    field("Mass", Mass);
    field("Drag", Drag);
    field("AngularDrag", AngularDrag);
    field("LooseForce", LooseForce);
    field("BreakForce", BreakForce);
    field("Joints", Joints);
    field("DamageCheckPoints", DamageCheckPoints);
    field("UseLoseHealth", UseLoseHealth);
    field("HalfExtents", HalfExtents);
}

void DetachableObject::Start() {
    for (auto* part : GetObject().GetComponentsInChildren<DamageableObject>())
        DestroyableChilds.push_back(part);
    // Its shapes stay off while it is part of the car's body.
    for (auto* shape : GetObject().GetComponentsInChildren<engine::Collider>(true))
        Colliders.push_back(shape);
    // There is no break here, so the topmost ancestor with a rigidbody wins, while the loop below
    // stops at the nearest damage controller.
    for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* body = o->GetComponent<engine::Rigidbody>()) ParentBody = body;
    for (engine::Object* o = GetObject().Parent(); o && !VehicleDamageController; o = o->Parent())
        VehicleDamageController = o->GetComponent<Tovr::VehicleDamageController>();
    if (VehicleDamageController)
        Vehicle = VehicleDamageController->GetObject().GetComponent<VehicleController>();
    else if (ParentBody)
        Vehicle = ParentBody->GetObject().GetComponent<VehicleController>();
    InitialPos = GetTransform().localPosition;
    parent_ = GetObject().Parent();
    // LooseHealth starts as a full budget of LooseForce. A LooseForce of zero makes the part loose
    // from the start, and a negative one means damage can't loosen it, as SetDamageForce returns
    // early.
    LooseHealth = LooseForce;
    if (LooseForce == 0.0f) SetAsLoose();
}

// With UseLoseHealth hits add up, otherwise one hit must reach LooseForce alone. For a LooseForce
// of 1, hits of 0.6 and 0.5 leave 0.4 and then -0.1, which loosens the part; without UseLoseHealth
// neither hit does. A NaN force is refused because it would stick in LooseHealth and no later
// comparison with zero would succeed.
void DetachableObject::SetDamageForce(float force) {
    if (IsLoose || LooseForce <= 0.0f || !std::isfinite(force)) return;
    if (UseLoseHealth) {
        LooseHealth -= force;
        if (LooseHealth <= 0.0f) SetAsLoose();
    } else if (force >= LooseForce) {
        SetAsLoose();
    }
}

void DetachableObject::SetAsLoose() {
    if (IsLoose) return;
    IsLoose = true;
    auto& object = GetObject();
    // Read before the part leaves its parent, so it sets off with the car's motion at its own
    // position, including the share that comes from the car turning.
    const glm::vec3 velocity =
        ParentBody ? ParentBody->GetPointVelocity(GetTransform().Position()) : glm::vec3(0.0f);
    const glm::vec3 spin = ParentBody ? ParentBody->AngularVelocity() : glm::vec3(0.0f);
    // The loose part rides in world space (the engine moves bodies by their
    // world pose); the hinge keeps it by the car.
    object.SetParent(nullptr, true);
    const int parts = engine::Layers::NameToLayer("CarParts");
    if (parts >= 0) object.layer = parts;
    auto& world = GetWorld();
    world.BeginBatch();
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->Mass = glm::max(Mass, 0.01f);
    body->Drag = Drag;
    body->AngularDrag = AngularDrag;
    world.EndBatch();
    RB = body;
    if (Colliders.empty()) {
        // No shape of its own: a box round its mesh, or of its half extents.
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->Size = HalfExtents * 2.0f;
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
            if (auto mesh = renderer->GetMesh(); mesh && !mesh->Data().positions.empty()) {
                const engine::Aabb bounds = mesh->Data().ComputeBounds();
                box->Center = (bounds.min + bounds.max) * 0.5f;
                // A flat mesh has no extent along one axis, so each side is kept to at least 0.05.
                box->Size = glm::max(bounds.max - bounds.min, glm::vec3(0.05f));
            }
        box->Rebuild();
        Colliders.push_back(box);
    }
    for (auto& shape : Colliders)
        if (shape) shape->SetEnabled(true);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    // With no car body there is nothing to hinge to, so the part falls free at once.
    if (!ParentBody) {
        Detach();
        return;
    }
    // The car hands over the part's weight but keeps a mass of at least 1.
    ParentBody->SetMass(glm::max(ParentBody->Mass - Mass, 1.0f));
    // Without joints Hinge stays empty, so the next Update finds the part unhinged and detaches
    // it.
    if (Joints.empty()) return;
    chosenJoint = Joints[size_t(engine::Random::Range(0, int(Joints.size())))];
    world.BeginBatch();
    auto* hinge = object.AddComponent<engine::HingeJoint>();
    hinge->ConnectedBody = ParentBody;
    hinge->Anchor = chosenJoint.hingeAnchor;
    hinge->Axis = chosenJoint.hingeAxis;
    hinge->UseLimits = chosenJoint.useLimits;
    hinge->MinAngle = chosenJoint.minLimit;
    hinge->MaxAngle = chosenJoint.maxLimit;
    // UseDetachSpeed needs the spring on even if useSpring is off, because Update steers the part
    // through that spring.
    hinge->UseSpring = chosenJoint.useSpring || chosenJoint.UseDetachSpeed;
    hinge->Spring = chosenJoint.springForce;
    hinge->Damper = chosenJoint.springDamper;
    hinge->TargetAngle = chosenJoint.springTargetPosition;
    hinge->BreakForce = BreakForce;
    world.EndBatch();
    Hinge = hinge;
    // The anchor is stored in the former parent's space, so Update can tell where it would be now
    // however far the car has moved.
    OnStartJointPos = parent_ ? parent_->transform.InverseTransformPoint(
                                    GetTransform().TransformPoint(chosenJoint.hingeAnchor))
                              : GetTransform().TransformPoint(chosenJoint.hingeAnchor);
}

// The component can outlive its physics joint, so the joint's id is checked as well as the handle.
bool DetachableObject::Hinged() const {
    auto* system = engine::PhysicsSystem::Get();
    return Hinge && system && !Hinge->Id().IsNull() && system->Physics().IsValid(Hinge->Id());
}

void DetachableObject::Update() {
    if (!IsLoose || IsDetached) return;
    if (!ChildsIsDestroyed) {
        for (auto& part : DestroyableChilds)
            if (part) part->Kill();
        ChildsIsDestroyed = true;
    }
    const bool hinged = Hinged();
    bool detach = !hinged;
    if (hinged && parent_) {
        const glm::vec3 anchor = GetTransform().TransformPoint(chosenJoint.hingeAnchor);
        const glm::vec3 start = parent_->transform.TransformPoint(OnStartJointPos);
        detach = glm::distance(anchor, start) > kDriftToFall;
    }
    if (hinged && chosenJoint.UseDetachSpeed && Vehicle) {
        // The spring force slides with speed. With springForce 10, springForceMaxSpeed 50 and
        // maxDetachSpeed 100, a speed of 25 gives a ratio of 0.25 and a force of 20.
        const float ratio =
            chosenJoint.maxDetachSpeed > 0.0f
                ? engine::Clamp01(Vehicle->CurrentSpeed / chosenJoint.maxDetachSpeed)
                : 0.0f;
        const int heading = Vehicle->VehicleDirection() * chosenJoint.carDirection;
        engine::PhysicsSystem::Get()->Physics().SetHingeSpring(
            Hinge->Id(),
            chosenJoint.springForce +
                (chosenJoint.springForceMaxSpeed - chosenJoint.springForce) * ratio,
            Hinge->Damper,
            heading >= 0 ? chosenJoint.springTargetPositionMaxSpeed
                         : chosenJoint.springTargetPosition);
        // The time over the limit must be unbroken: slowing to maxDetachSpeed or heading the other
        // way starts the count again.
        if (Vehicle->CurrentSpeed > chosenJoint.maxDetachSpeed && heading >= 0) {
            DetachTimer += engine::Time::deltaTime;
            if (DetachTimer >= chosenJoint.DetachTime) detach = true;
        } else {
            DetachTimer = 0.0f;
        }
    }
    if (detach) Detach();
}

void DetachableObject::Detach() {
    SetEnabled(false);
    IsDetached = true;
    if (Hinge) {
        // Asked before the hinge is switched off, since the answer depends on a live joint. A part
        // let go from a working hinge loses half its speed, while one whose hinge already tore
        // keeps all of it.
        const bool held = Hinged();
        Hinge->SetEnabled(false);
        GetWorld().Destroy(Hinge.Get());
        if (held && RB) RB->SetVelocity(RB->Velocity() * 0.5f);
    }
    Hinge = nullptr;
    GetObject().SetParent(nullptr, true);
}

// A loose part still swinging on its hinge passes its knocks on to the car.
void DetachableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsLoose || IsDetached) return;
    // The knock goes through the same minimum time between hits as the car's own collisions.
    if (VehicleDamageController) VehicleDamageController->ProcessCollision(collision, false);
    if (Vehicle) Vehicle->OnCollisionEnter(collision);
}

}  // namespace Tovr
