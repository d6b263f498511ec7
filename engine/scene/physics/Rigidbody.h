#pragma once
// A moving body. Its colliders are those at its object and below it (down to
// another rigidbody); the physics steps move its object, and drawing sees the
// pose interpolated between the last two steps.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

using physics::ForceMode;

class Rigidbody : public Component {
public:
    float Mass = 1.0f;  // kilograms
    float Drag = 0.0f;  // fraction of velocity lost per second
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;
    bool Interpolate = true;
    bool ContinuousCollision = false;
    float Friction = 0.6f;

    void Fields(FieldList& field) override {
        field("Mass", Mass);
        field("Drag", Drag);
        field("AngularDrag", AngularDrag);
        field("UseGravity", UseGravity);
        field("IsKinematic", IsKinematic);
        field("Interpolate", Interpolate);
        field("ContinuousCollision", ContinuousCollision);
        field("Friction", Friction);
    }

    physics::BodyId Body() const { return body_; }
    bool HasBody() const { return !body_.IsNull(); }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPose(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& velocity);
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
    glm::vec3 CenterOfMass() const;  // local
    void SetCenterOfMass(const glm::vec3& local);
    glm::vec3 WorldCenterOfMass() const;
    glm::vec3 InertiaTensor() const;
    void SetMass(float mass);
    void SetKinematic(bool kinematic);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

private:
    friend class PhysicsSystem;
    void OnEnable() override;
    void OnDisable() override;
    physics::BodyId body_;
};

}  // namespace engine
