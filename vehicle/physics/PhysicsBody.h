#pragma once
// A body in the scene's physics world for the object it sits on: static
// ground pieces and dynamic vehicles alike. The object follows the body after
// each physics step; the body's contacts go to the object's collision
// listeners.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/World.h"
#include "vehicle/physics/CollisionInfo.h"

namespace Tovr {

class PhysicsScene;

/// One box of a body's collider, in the object's space.
struct BoxShape {
    glm::vec3 Center{0.0f};
    glm::vec3 HalfExtents{0.5f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    void Fields(engine::FieldList& field) {
        field("Center", Center);
        field("HalfExtents", HalfExtents);
        field("Rotation", Rotation);
    }
};

class PhysicsBody : public engine::Component {
public:
    enum class Kind { Static = 0, Dynamic = 1, Kinematic = 2 };

    Kind Type = Kind::Static;
    float Mass = 1.0f;  // kilograms
    std::vector<BoxShape> Boxes;
    float Friction = 0.6f;
    float LinearDamping = 0.0f;
    float AngularDamping = 0.05f;
    bool Continuous = false;
    bool Trigger = false;
    glm::vec3 Inertia{0.0f};  // principal moments; zero takes them from the boxes

    void Fields(engine::FieldList& field) override {
        field("Type", Type);
        field("Mass", Mass);
        field("Boxes", Boxes);
        field("Friction", Friction);
        field("LinearDamping", LinearDamping);
        field("AngularDamping", AngularDamping);
        field("Continuous", Continuous);
        field("Trigger", Trigger);
        field("Inertia", Inertia);
    }

    engine::physics::BodyId Id() const { return id_; }
    engine::physics::World* PhysicsWorld() const;
    bool IsValid() const;
    bool IsDynamic() const { return Type == Kind::Dynamic; }

    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(glm::vec3 velocity);
    glm::vec3 VelocityAtPoint(glm::vec3 worldPoint) const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Moves the body and its object there at once.
    void SetPose(glm::vec3 position, glm::quat rotation);
    float BodyMass() const;
    void SetBodyMass(float mass);
    void SetCenterOfMass(glm::vec3 local);
    glm::vec3 WorldCenterOfMass() const;
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint);
    void AddForce(glm::vec3 force);

    /// Holds the body's X and Z position where it is (a race start).
    void FreezeHorizontal(bool frozen);

    /// Contacts, as the scene reports them, sent to the object's listeners.
    void Deliver(const CollisionInfo& info, bool enter);

    /// Writes the body's pose into the object (after a step).
    void SyncObject();

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    engine::physics::BodyId id_;
    uint64_t user_ = 0;
    engine::Handle<PhysicsScene> scene_;
    bool frozen_ = false;
    glm::vec3 frozenAt_{0.0f};
};

}  // namespace Tovr
