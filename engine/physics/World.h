#pragma once
// A physics world: bodies with compound colliders, layers, casts, joints,
// wheel colliders, and the contact and trigger reports of each step. It
// knows nothing of scene objects; components wrap its ids.

#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Wheel.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace engine::physics {

struct WorldData;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    LayerTable& Layers();
    void SetGravity(glm::vec3 gravity);
    glm::vec3 Gravity() const;

    /// Advances by kStepSeconds: wheels, then bodies and joints, then the
    /// reports. Bodies and joints destroyed inside a report go at its end.
    void Step();

    // Bodies.
    BodyId CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    BodyType Type(BodyId body) const;
    uint64_t User(BodyId body) const;

    Pose GetPose(BodyId body) const;
    /// Moves the body there at once, velocities kept.
    void SetPose(BodyId body, const Pose& pose);
    /// A kinematic body reaches this pose at the end of the next step,
    /// pushing what lies in its way.
    void MoveKinematic(BodyId body, const Pose& pose);

    glm::vec3 LinearVelocity(BodyId body) const;
    glm::vec3 AngularVelocity(BodyId body) const;
    void SetLinearVelocity(BodyId body, glm::vec3 velocity);
    void SetAngularVelocity(BodyId body, glm::vec3 velocity);
    glm::vec3 VelocityAtPoint(BodyId body, glm::vec3 worldPoint) const;

    void AddForce(BodyId body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, glm::vec3 force, glm::vec3 worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, glm::vec3 torque, ForceMode mode = ForceMode::Force);

    float Mass(BodyId body) const;
    void SetMass(BodyId body, float mass);
    glm::vec3 CenterOfMass(BodyId body) const;  // body space
    glm::vec3 WorldCenterOfMass(BodyId body) const;
    void SetCenterOfMass(BodyId body, glm::vec3 local);
    glm::vec3 Inertia(BodyId body) const;  // principal moments
    void SetInertia(BodyId body, glm::vec3 inertia);
    void SetDamping(BodyId body, float linear, float angular);
    void SetUseGravity(BodyId body, bool useGravity);
    void SetFriction(BodyId body, float friction);

    int Layer(BodyId body) const;
    void SetLayer(BodyId body, int layer);
    bool IsTrigger(BodyId body) const;
    void SetContinuous(BodyId body, bool continuous);

    bool IsSleeping(BodyId body) const;
    void Sleep(BodyId body);
    void WakeUp(BodyId body);

    /// World-space box around the body's colliders.
    void Bounds(BodyId body, glm::vec3& min, glm::vec3& max) const;

    // Colliders.
    int ColliderCount(BodyId body) const;
    /// New colliders for the same body: its pose, velocities, joints and
    /// wheels stay; the centre of mass (unless set) and inertia follow.
    void SetColliders(BodyId body, std::span<const Collider> colliders);
    /// New positions for a hull's points or a mesh's vertices, the same count
    /// as before; the collider takes the new shape before the next step.
    void SetColliderVertices(BodyId body, int collider, std::span<const glm::vec3> points);

    // Casts. Hits come nearest first; the All forms fill the buffer and
    // return how many they wrote.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  const QueryFilter& filter = {}) const;
    int RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::span<RayHit> hits,
                   const QueryFilter& filter = {}) const;
    std::optional<RayHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                     float maxDistance, const QueryFilter& filter = {}) const;
    int SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                      std::span<RayHit> hits, const QueryFilter& filter = {}) const;
    int OverlapSphere(glm::vec3 center, float radius, std::span<OverlapHit> hits,
                      const QueryFilter& filter = {}) const;
    int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                   std::span<OverlapHit> hits, const QueryFilter& filter = {}) const;

    // Joints.
    JointId CreateHinge(const HingeJointDesc& desc);
    JointId CreateFixed(const FixedJointDesc& desc);
    JointId CreateConfigurable(const ConfigurableJointDesc& desc);
    void DestroyJoint(JointId joint);
    bool IsValid(JointId joint) const;
    /// Degrees from the angle at creation.
    float HingeAngle(JointId joint) const;
    void SetHingeSpring(JointId joint, float spring, float damper, float targetAngle);
    void SetLinearLimit(JointId joint, float limit);
    void SetBreakLimits(JointId joint, float breakForce, float breakTorque);

    // Wheels.
    WheelId AddWheel(BodyId body, const WheelSettings& settings);
    void RemoveWheel(WheelId wheel);
    /// Null once the wheel or its body is gone.
    WheelCollider* Wheel(WheelId wheel);
    const WheelCollider* Wheel(WheelId wheel) const;
    /// The wheel centre where the suspension holds it, turned by steering and spin.
    Pose WheelPose(WheelId wheel) const;
    /// Sub-steps of spin and tyre for every wheel of the body: below the
    /// speed threshold (metres per second) and at or above it.
    void ConfigureWheelSubsteps(BodyId body, float speedThreshold, int stepsBelow, int stepsAbove);

    // Reports of each step, in order of the bodies' indices.
    void SetContactListener(std::function<void(const ContactEvent&)> listener);
    void SetTriggerListener(std::function<void(const TriggerEvent&)> listener);
    void SetJointBreakListener(std::function<void(const JointBreakEvent&)> listener);

private:
    std::unique_ptr<WorldData> data_;
};

}  // namespace engine::physics
