#pragma once
// A body part hinged to the car (bumper, bonnet, door, spoiler) that impacts
// loosen: it gets a body of its own on a hinge, swings, and falls off when
// the hinge tears, drifts too far, or the car runs too fast for it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Rigidbody;
class HingeJoint;
class Collider;
}  // namespace engine

namespace Tovr {

class VehicleController;
class VehicleDamageController;
class DamageableObject;

struct PartJoint {
    glm::vec3 hingeAnchor{0.0f};
    glm::vec3 hingeAxis{1.0f, 0.0f, 0.0f};
    bool useLimits = true;
    float minLimit = -30.0f, maxLimit = 30.0f, bounciness = 0.0f;
    bool useSpring = false;
    float springTargetPosition = 0.0f, springForce = 0.0f, springDamper = 0.0f;
    bool UseDetachSpeed = false;
    float springTargetPositionMaxSpeed = 0.0f, springForceMaxSpeed = 0.0f, maxDetachSpeed = 0.0f;
    int carDirection = 1;
    float DetachTime = 1.0f;

    void Fields(engine::FieldList& field) {
        field("hingeAnchor", hingeAnchor);
        field("hingeAxis", hingeAxis);
        field("useLimits", useLimits);
        field("minLimit", minLimit);
        field("maxLimit", maxLimit);
        field("bounciness", bounciness);
        field("useSpring", useSpring);
        field("springTargetPosition", springTargetPosition);
        field("springForce", springForce);
        field("springDamper", springDamper);
        field("UseDetachSpeed", UseDetachSpeed);
        field("springTargetPositionMaxSpeed", springTargetPositionMaxSpeed);
        field("springForceMaxSpeed", springForceMaxSpeed);
        field("maxDetachSpeed", maxDetachSpeed);
        field("carDirection", carDirection);
        field("DetachTime", DetachTime);
    }
};

class DetachableObject : public engine::Component {
public:
    float Mass = 0.1f, Drag = 0.0f, AngularDrag = 0.05f;
    float LooseForce = 1.0f;   // damage that loosens it
    float BreakForce = 25.0f;  // force that tears its hinge
    std::vector<PartJoint> Joints;
    std::vector<glm::vec3> DamageCheckPoints{glm::vec3(0.0f)};
    bool UseLoseHealth = true;
    glm::vec3 HalfExtents{0.3f, 0.1f, 0.3f};  // its box once loose, when it has no collider

    void Fields(engine::FieldList& field) override;

    bool IsLoose = false, IsDetached = false, ChildsIsDestroyed = false;
    float LooseHealth = 0.0f;
    float DetachTimer = 0.0f;

    void SetDamageForce(float force);
    void SetAsLoose();
    void Detach();
    /// True while the hinge holds it to the car.
    bool Hinged() const;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    std::vector<engine::Handle<DamageableObject>> DestroyableChilds;
    std::vector<engine::Handle<engine::Collider>> Colliders;
    engine::Handle<engine::Rigidbody> ParentBody, RB;
    engine::Handle<VehicleController> Vehicle;
    engine::Handle<Tovr::VehicleDamageController> VehicleDamageController;
    engine::Handle<engine::HingeJoint> Hinge;
    PartJoint chosenJoint;
    glm::vec3 InitialPos{0.0f}, OnStartJointPos{0.0f};
    engine::Handle<engine::Object> parent_;
};

}  // namespace Tovr
