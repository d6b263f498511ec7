#pragma once
// Keeps the physics world in step with the scene: makes a body for each
// rigidbody and each static collider, moves teleported objects, steps the
// world after the components' FixedUpdate, writes poses back, interpolates
// them for drawing and calls the trigger and collision hooks.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/World.h"
#include "engine/scene/Runtime.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;

class PhysicsSystem : public RuntimeSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    /// The running system; null when none.
    static PhysicsSystem* Get();
    physics::World& Physics() { return *physics_; }

    void AfterPhysics() override;

    // Called by the components.
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(WheelCollider& wheel);
    void Detach(WheelCollider& wheel);
    void Attach(Joint& joint);
    void Detach(Joint& joint);

    Collider* ColliderOf(physics::BodyId body, int index) const;
    Rigidbody* RigidbodyOf(physics::BodyId body) const;
    Collider* ColliderOfUser(uint64_t user, int index) const;
    Rigidbody* RigidbodyOfUser(uint64_t user) const;

    /// A wheel's settings with its centre in the space of a body at `pose`.
    static physics::WheelSettings WheelSettings(const WheelCollider& wheel,
                                                const physics::Pose& pose);

    /// Applies names and the collision matrix from the engine's layers and "Physics" content.
    void ApplyLayers();

private:
    struct Record;
    void Step(float dt);
    void Build(Record& record);
    std::vector<physics::Collider> Gather(Record& record, const physics::Pose& pose,
                                          std::vector<Handle<WheelCollider>>& wheels);
    void AddWheel(Record& record, WheelCollider& wheel, const physics::Pose& pose);
    void Teardown(Record& record);
    Record* OwnerOf(const Collider& collider);
    void SyncIn();
    void SyncOut();
    void DispatchContacts();
    void DispatchTriggers();

    World& world_;
    std::unique_ptr<physics::World> physics_;
    std::map<uint64_t, std::unique_ptr<Record>> records_;
    uint64_t nextUser_ = 1;
    Connection stepConnection_;
    struct PendingContact;
    std::vector<PendingContact> contacts_;
    std::vector<physics::TriggerEvent> triggers_;
    std::vector<physics::JointBreakEvent> breaks_;
};

}  // namespace engine
