#include "vehicle/damage/DetachableObject.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/physics/PhysicsBody.h"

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
    for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* body = o->GetComponent<PhysicsBody>()) ParentBody = body;
    if (ParentBody) Vehicle = ParentBody->GetObject().GetComponent<VehicleController>();
    InitialPos = GetTransform().localPosition;
    parent_ = GetObject().Parent();
    LooseHealth = LooseForce;
    if (LooseForce == 0.0f) SetAsLoose();
}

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
    const glm::vec3 velocity =
        ParentBody ? ParentBody->VelocityAtPoint(GetTransform().Position()) : glm::vec3(0.0f);
    const glm::vec3 spin = ParentBody ? ParentBody->AngularVelocity() : glm::vec3(0.0f);
    // The loose part rides in world space; the hinge keeps it by the car.
    object.SetParent(nullptr, true);
    object.layer = engine::Layers::NameToLayer("CarParts");
    auto& world = GetWorld();
    world.BeginBatch();
    auto* body = object.AddComponent<PhysicsBody>();
    body->Type = PhysicsBody::Kind::Dynamic;
    body->Mass = glm::max(Mass, 0.01f);
    body->LinearDamping = Drag;
    body->AngularDamping = AngularDrag;
    body->Boxes.push_back({glm::vec3(0.0f), HalfExtents});
    world.EndBatch();
    RB = body;
    body->SetVelocity(velocity);
    body->SetAngularVelocity(spin);
    if (!ParentBody) {
        Detach();
        return;
    }
    ParentBody->SetBodyMass(glm::max(ParentBody->BodyMass() - Mass, 1.0f));
    if (Joints.empty()) return;
    chosenJoint = Joints[size_t(engine::Random::Range(0, int(Joints.size())))];
    engine::physics::HingeJointDesc desc;
    desc.link.body = body->Id();
    desc.link.connected = ParentBody->Id();
    desc.link.anchor = chosenJoint.hingeAnchor;
    desc.link.connectedAnchor = ParentBody->GetTransform().InverseTransformPoint(
        GetTransform().TransformPoint(chosenJoint.hingeAnchor));
    desc.link.breakForce = BreakForce;
    desc.axis = chosenJoint.hingeAxis;
    desc.useLimits = chosenJoint.useLimits;
    desc.minAngle = chosenJoint.minLimit;
    desc.maxAngle = chosenJoint.maxLimit;
    desc.bounciness = chosenJoint.bounciness;
    desc.useSpring = chosenJoint.useSpring;
    desc.spring = chosenJoint.springForce;
    desc.damper = chosenJoint.springDamper;
    desc.targetAngle = chosenJoint.springTargetPosition;
    Hinge = body->PhysicsWorld()->CreateHinge(desc);
    OnStartJointPos = ParentBody->GetTransform().InverseTransformPoint(
        GetTransform().TransformPoint(chosenJoint.hingeAnchor));
}

void DetachableObject::Update() {
    if (!IsLoose || IsDetached) return;
    if (!ChildsIsDestroyed) {
        for (auto& part : DestroyableChilds)
            if (part) part->Kill();
        ChildsIsDestroyed = true;
    }
    auto* world = RB ? RB->PhysicsWorld() : nullptr;
    const bool hinged = world && world->IsValid(Hinge);
    bool detach = !hinged;
    if (hinged && ParentBody) {
        const glm::vec3 anchor = GetTransform().TransformPoint(chosenJoint.hingeAnchor);
        const glm::vec3 start = ParentBody->GetTransform().TransformPoint(OnStartJointPos);
        detach = glm::distance(anchor, start) > kDriftToFall;
    }
    if (hinged && chosenJoint.UseDetachSpeed && Vehicle) {
        const float ratio =
            chosenJoint.maxDetachSpeed > 0.0f
                ? engine::Clamp01(Vehicle->CurrentSpeed / chosenJoint.maxDetachSpeed)
                : 0.0f;
        const int heading = Vehicle->VehicleDirection() * chosenJoint.carDirection;
        world->SetHingeSpring(
            Hinge,
            chosenJoint.springForce +
                (chosenJoint.springForceMaxSpeed - chosenJoint.springForce) * ratio,
            chosenJoint.springDamper,
            heading >= 0 ? chosenJoint.springTargetPositionMaxSpeed
                         : chosenJoint.springTargetPosition);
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
    if (RB && RB->PhysicsWorld() && RB->PhysicsWorld()->IsValid(Hinge)) {
        RB->PhysicsWorld()->DestroyJoint(Hinge);
        RB->SetVelocity(RB->Velocity() * 0.5f);
    }
    Hinge = {};
    GetObject().SetParent(nullptr, true);
}

}  // namespace Tovr
