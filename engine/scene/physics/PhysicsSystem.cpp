/*
 * Mirrors colliders, rigidbodies, wheels and joints of the scene into a physics world and brings
 * the results back. Each body has a Record, found by a user id that stays the same while the body
 * behind it is rebuilt. A step copies transforms and settings in, simulates, copies poses out and
 * only then runs the collision, trigger and break hooks from queues filled by listeners. Changes
 * to a compound body usually just mark its record dirty, and the next SyncIn rebuilds it.
 * AfterPhysics then blends transforms between the last two steps for display.
 */
#include "engine/scene/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Collision.h"
#include "engine/scene/physics/Joint.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"

namespace engine {
namespace {

// The most recently constructed system; this is what Get() returns.
PhysicsSystem* gSystem = nullptr;
constexpr float kTeleportEpsilon = 1e-5f;          // metres, or quaternion components
constexpr float kPlaceholderRadius = 0.05f;        // metres: a body with no collider
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};  // metres per second squared

// Tells a transform changed by game code from one this system wrote itself. The rotation dot
// product is taken absolute because q and -q are the same rotation. It is the cosine of half the
// angle between them, so the threshold 0.99999 corresponds to a turn of about half a degree.
bool Moved(const glm::vec3& a, const glm::quat& ra, const glm::vec3& b, const glm::quat& rb) {
    glm::vec3 d = a - b;
    if (glm::dot(d, d) > kTeleportEpsilon * kTeleportEpsilon) return true;
    float dot = std::abs(glm::dot(ra, rb));
    return dot < 1.0f - kTeleportEpsilon;
}

// Every live component of an object that can hear contacts, in order.
template <class Call>
void Notify(Object* object, Call call) {
    // Also covers an owner that is already gone, since Record::Owner returns null then.
    if (!object || !object->IsAlive() || object->DestroyPending() || !object->ActiveInHierarchy())
        return;
    // Handles are collected first because a hook may add or destroy components, which would upset
    // a loop over the live list.
    std::vector<Handle<Component>> targets;
    for (auto& c : object->Components())
        if (!c->DestroyPendingOrDead()) targets.emplace_back(c.get());
    // Tested again right before the call: an earlier hook in this loop may have destroyed the
    // target.
    for (auto& target : targets)
        if (target) call(*target);
}

}  // namespace

// One physics body and the components behind it. Either body or single is set, not both: body for
// a rigidbody with its compound of colliders, single for a lone static collider or trigger. The id
// changes with every Build, while the key in records_ does not.
struct PhysicsSystem::Record {
    Handle<Rigidbody> body;
    Handle<Collider> single;  // a static collider or a trigger, alone on its body
    // In the same order as the shapes given to the physics world, so a shape index from a hit or
    // contact is an index into this list.
    std::vector<Handle<Collider>> colliders;
    std::vector<Handle<WheelCollider>> wheels;
    physics::BodyId id;
    // Poses after the last two steps, the ends of the blend in AfterPhysics.
    physics::Pose previous, current;
    // The pose this system last put into the transform. A dynamic body whose transform differs
    // from it was moved from outside.
    glm::vec3 writtenPosition{std::numeric_limits<float>::quiet_NaN()};
    glm::quat writtenRotation{1, 0, 0, 0};
    bool useGravity = true;  // as last given to the physics world
    // Asks the next SyncIn to rebuild the body from its components.
    bool dirty = true;

    Object* Owner() const {
        if (body) return &body->GetObject();
        if (single) return &single->GetObject();
        return nullptr;
    }
};

// A contact event held until the step is over. The points are copied into a vector of its own, so
// nothing here depends on how long the event's data lives.
struct PhysicsSystem::PendingContact {
    physics::ContactPhase phase;
    physics::BodyId a, b;
    uint64_t userA, userB;
    std::vector<physics::ContactPoint> points;
    glm::vec3 impulse, relativeVelocity;
};

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), physics_(std::make_unique<physics::World>()) {
    gSystem = this;
    physics_->SetGravity(kGravity);
    ApplyLayers();
    // The listeners only queue. Hooks may destroy bodies or change components, which must not
    // happen while the physics world is in the middle of a step.
    physics_->SetContactListener([this](const physics::ContactEvent& e) {
        contacts_.push_back({e.phase, e.a, e.b, e.userA, e.userB,
                             std::vector<physics::ContactPoint>(e.points.begin(), e.points.end()),
                             e.impulse, e.relativeVelocity});
    });
    physics_->SetTriggerListener(
        [this](const physics::TriggerEvent& e) { triggers_.push_back(e); });
    physics_->SetJointBreakListener(
        [this](const physics::JointBreakEvent& e) { breaks_.push_back(e); });
    stepConnection_ = world_.onPhysicsStep.Subscribe([this](float dt) { Step(dt); });
}

PhysicsSystem::~PhysicsSystem() {
    // The subscribed lambda holds this pointer, so it has to go before the object does.
    world_.onPhysicsStep.Unsubscribe(stepConnection_);
    // If a newer system has registered itself in the meantime, it stays registered.
    if (gSystem == this) gSystem = nullptr;
}

PhysicsSystem* PhysicsSystem::Get() {
    return gSystem;
}

void PhysicsSystem::ApplyLayers() {
    physics::LayerTable& table = physics_->Layers();
    for (int i = 0; i < Layers::kCount; ++i)
        table.SetName(i, Layers::LayerToName(i));
    const Json* json = Resources::LoadJson("Physics");
    // Without the resource or its ignore list, the collision table keeps its defaults.
    if (!json || !json->contains("ignore")) return;
    for (const auto& pair : (*json)["ignore"]) {
        // Entries that are not a pair are skipped, for example a list of three names; so are pairs
        // where a name gives a negative layer below.
        if (!pair.is_array() || pair.size() != 2) continue;
        int a = Layers::NameToLayer(pair[0].get<std::string>());
        int b = Layers::NameToLayer(pair[1].get<std::string>());
        if (a >= 0 && b >= 0) table.SetCollides(a, b, false);
    }
}

// Registration.

void PhysicsSystem::Attach(Rigidbody& body) {
    // Colliders that stood alone in the static world now belong to this body.
    for (auto it = records_.begin(); it != records_.end();) {
        Collider* single = it->second->single.Get();
        // Triggers are left alone, as they keep their own body even below a rigidbody.
        if (single && !single->IsTrigger && single->AttachedRigidbody() == &body) {
            Teardown(*it->second);
            // Continues from the iterator erase returns, since the erased one is no longer valid.
            it = records_.erase(it);
        } else {
            ++it;
        }
    }
    auto record = std::make_unique<Record>();
    record->body = &body;
    uint64_t user = nextUser_++;
    // The record must be in the map before Build runs, because Build looks up its own key there.
    records_[user] = std::move(record);
    Build(*records_[user]);
}

void PhysicsSystem::Detach(Rigidbody& body) {
    for (auto it = records_.begin(); it != records_.end(); ++it)
        if (it->second->body.Get() == &body) {
            Teardown(*it->second);
            records_.erase(it);
            // The iterator is invalid after erase, so the loop has to end here.
            break;
        }
    // Its colliders fall back to the nearest rigidbody above, or the static world.
    for (Collider* collider : body.GetObject().GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled()) Attach(*collider);
}

// Null while the collider's rigidbody has not been attached itself. That needs no handling by the
// caller, because the body gathers its colliders when it is built.
PhysicsSystem::Record* PhysicsSystem::OwnerOf(const Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    for (auto& [user, record] : records_) {
        if (body && record->body.Get() == body) return record.get();
        if (record->single.Get() == &collider) return record.get();
    }
    return nullptr;
}

void PhysicsSystem::Attach(Collider& collider) {
    // Attaching a collider twice is harmless. Detach(Rigidbody) relies on this, as triggers below
    // the body still have their records.
    for (auto& [user, record] : records_)
        if (record->single.Get() == &collider) return;
    Rigidbody* body = collider.AttachedRigidbody();
    // A trigger goes on to get a record of its own even when there is a rigidbody above it.
    if (body && !collider.IsTrigger) {
        if (Record* owner = OwnerOf(collider)) owner->dirty = true;
        return;  // the body collects it when it is built
    }
    auto record = std::make_unique<Record>();
    record->single = &collider;
    uint64_t user = nextUser_++;
    records_[user] = std::move(record);
    Build(*records_[user]);
}

// A lone collider loses its body at once. One that is part of a compound only marks the record
// dirty, so its shape stays in the world until the next SyncIn.
void PhysicsSystem::Detach(Collider& collider) {
    for (auto it = records_.begin(); it != records_.end(); ++it) {
        Record& record = *it->second;
        if (record.single.Get() == &collider) {
            Teardown(record);
            records_.erase(it);
            return;
        }
        for (auto& c : record.colliders)
            if (c.Get() == &collider) record.dirty = true;
    }
}

// Creates no wheel yet; Gather finds it when the body is rebuilt. Without a rigidbody above,
// nothing happens.
void PhysicsSystem::Attach(WheelCollider& wheel) {
    if (Rigidbody* body = wheel.AttachedRigidbody())
        for (auto& [user, record] : records_)
            if (record->body.Get() == body) record->dirty = true;
}

void PhysicsSystem::Detach(WheelCollider& wheel) {
    // A wheel can be taken off a live body directly, so no rebuild is asked for.
    if (!wheel.wheel_.IsNull()) physics_->RemoveWheel(wheel.wheel_);
    wheel.wheel_ = {};
    for (auto& [user, record] : records_)
        std::erase_if(record->wheels, [&](auto& w) { return w.Get() == &wheel; });
}

void PhysicsSystem::Attach(Joint& joint) {
    Rigidbody* body = joint.GetObject().GetComponent<Rigidbody>();
    // Build calls Attach again for the enabled joints of the object, so the order in which joint
    // and rigidbody are enabled does not matter.
    if (!body || !body->HasBody()) return;  // made once the body exists
    if (!joint.joint_.IsNull() && physics_->IsValid(joint.joint_)) return;
    joint.joint_ = joint.Create(*body);
}

void PhysicsSystem::Detach(Joint& joint) {
    if (!joint.joint_.IsNull() && physics_->IsValid(joint.joint_))
        physics_->DestroyJoint(joint.joint_);
    // Cleared even if the joint was no longer valid, so that a later Attach creates a new one.
    joint.joint_ = {};
}

// Building bodies from components.

std::vector<physics::Collider> PhysicsSystem::Gather(Record& record, const physics::Pose& pose,
                                                     std::vector<Handle<WheelCollider>>& wheels) {
    // Fills record.colliders together with the returned shapes; the two must stay index for index
    // the same. Shapes are expressed relative to the given body pose.
    std::vector<physics::Collider> shapes;
    record.colliders.clear();
    glm::quat inverse = glm::inverse(pose.rotation);
    auto addShape = [&](Collider& collider) {
        physics::Collider shape = collider.Shape();
        Transform& t = collider.GetTransform();
        glm::quat relative = inverse * t.Rotation();
        // For an unrotated body at (5, 0, 0) and a collider object at (7, 1, 0) the offset is (2,
        // 1, 0). A shape centre of (0, 1, 0) on an unrotated collider then ends up at (2, 2, 0).
        glm::vec3 offset = inverse * (t.Position() - pose.position);
        shape.position = offset + relative * shape.position;
        shape.rotation = relative * shape.rotation;
        shapes.push_back(std::move(shape));
        record.colliders.emplace_back(&collider);
    };
    if (!record.body) {
        addShape(*record.single);
        return shapes;
    }
    // Colliders down the tree, stopping at another body; triggers live alone.
    Object* owner = &record.body->GetObject();
    std::vector<Object*> stack{owner};
    while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        // Another rigidbody owns everything below it, so its whole branch is left out.
        if (at != owner && at->GetComponent<Rigidbody>()) continue;
        if (!at->ActiveInHierarchy()) continue;
        for (Collider* c : at->GetComponents<Collider>())
            if (c->IsActiveAndEnabled() && !c->IsTrigger) addShape(*c);
        for (WheelCollider* w : at->GetComponents<WheelCollider>())
            if (w->IsActiveAndEnabled()) wheels.emplace_back(w);
        // Pushed in reverse so that the first child is popped first, which gives depth-first order
        // from first child to last.
        for (auto it = at->Children().rbegin(); it != at->Children().rend(); ++it)
            stack.push_back(*it);
    }
    // Gives a rigidbody without colliders a shape anyway. record.colliders stays empty, so hits on
    // this sphere resolve to no collider.
    if (shapes.empty()) shapes.push_back(physics::Collider::Sphere(kPlaceholderRadius));
    return shapes;
}

physics::WheelSettings PhysicsSystem::WheelSettings(const WheelCollider& wheel,
                                                    const physics::Pose& pose) {
    physics::WheelSettings settings = wheel.Settings();
    // The wheel centre goes from the wheel's local space to world space and then into the body's
    // space.
    settings.center = glm::inverse(pose.rotation) *
                      (wheel.GetTransform().TransformPoint(wheel.Center) - pose.position);
    return settings;
}

void PhysicsSystem::AddWheel(Record& record, WheelCollider& wheel, const physics::Pose& pose) {
    // Needs record.id to be the new body, so Build calls this only after CreateBody.
    wheel.wheel_ = physics_->AddWheel(record.id, WheelSettings(wheel, pose));
}

void PhysicsSystem::Build(Record& record) {
    record.dirty = false;
    glm::vec3 velocity(0.0f), spin(0.0f);
    // Read before Teardown destroys the old body, so that a rebuild, for instance after adding a
    // collider, does not stop a moving one.
    if (!record.id.IsNull() && physics_->IsValid(record.id)) {
        velocity = physics_->LinearVelocity(record.id);
        spin = physics_->AngularVelocity(record.id);
    }
    Teardown(record);
    Object* owner = record.Owner();
    // The component is gone; the record stays without a body and the sync passes skip it.
    if (!owner) return;
    uint64_t user = 0;
    // The key goes into the body as its user id, which is how hits and events find this record
    // again.
    for (auto& [key, r] : records_)
        if (r.get() == &record) user = key;

    physics::BodyDesc desc;
    desc.user = user;
    desc.layer = owner->layer;
    desc.pose = {owner->transform.Position(), owner->transform.Rotation()};
    std::vector<Handle<WheelCollider>> wheels;
    desc.colliders = Gather(record, desc.pose, wheels);
    if (Rigidbody* body = record.body.Get()) {
        desc.type = body->IsKinematic ? physics::BodyType::Kinematic : physics::BodyType::Dynamic;
        // A mass of zero or less becomes 0.001.
        desc.mass = std::max(body->Mass, 1e-3f);
        desc.linearDamping = body->Drag;
        desc.angularDamping = body->AngularDrag;
        desc.friction = body->Friction;
        desc.continuous = body->ContinuousCollision;
        desc.linearVelocity = velocity;
        desc.angularVelocity = spin;
        desc.useGravity = body->UseGravity;
        record.useGravity = body->UseGravity;
    } else {
        Collider& collider = *record.single;
        // A trigger is kinematic so that SyncIn can move it with its object; a plain lone collider
        // is static and is not moved.
        desc.type = collider.IsTrigger ? physics::BodyType::Kinematic : physics::BodyType::Static;
        desc.trigger = collider.IsTrigger;
        desc.meetsStatic = collider.AttachedRigidbody() != nullptr;
    }
    record.id = physics_->CreateBody(desc);
    if (Rigidbody* body = record.body.Get()) body->body_ = record.id;
    // Both ends are set to the new pose, so interpolation does not blend from where the old body
    // was.
    record.previous = record.current = desc.pose;
    // Matches the transform just read, so the next SyncIn does not take the new body for a
    // teleported one.
    record.writtenPosition = desc.pose.position;
    record.writtenRotation = desc.pose.rotation;
    record.wheels = std::move(wheels);
    for (auto& wheel : record.wheels)
        AddWheel(record, *wheel, desc.pose);
    if (record.body) {
        for (Joint* joint : owner->GetComponents<Joint>())
            if (joint->IsActiveAndEnabled()) {
                // The old id belongs to a joint on the previous body. While it still counted as
                // valid, Attach would return early and make no new joint.
                joint->joint_ = {};
                Attach(*joint);
            }
    }
}

// Takes the body out of the world and clears the handles that components hold to it, but keeps the
// record. Can be called on a record that was never built, as Build does the first time.
void PhysicsSystem::Teardown(Record& record) {
    for (auto& wheel : record.wheels)
        if (wheel) wheel->wheel_ = {};
    record.wheels.clear();
    record.colliders.clear();
    if (!record.id.IsNull() && physics_->IsValid(record.id)) physics_->DestroyBody(record.id);
    record.id = {};
    if (Rigidbody* body = record.body.Get()) body->body_ = {};
}

Collider* PhysicsSystem::ColliderOf(physics::BodyId body, int index) const {
    return ColliderOfUser(physics_->IsValid(body) ? physics_->User(body) : 0, index);
}

Rigidbody* PhysicsSystem::RigidbodyOfUser(uint64_t user) const {
    auto it = records_.find(user);
    return it == records_.end() ? nullptr : it->second->body.Get();
}

// An index outside the list falls back to the first collider: with two colliders, index 1 gives
// the second and index 5 the first. The result is null for an unknown user id or a body without
// colliders.
Collider* PhysicsSystem::ColliderOfUser(uint64_t user, int index) const {
    auto it = records_.find(user);
    if (it == records_.end()) return nullptr;
    const auto& colliders = it->second->colliders;
    if (index < 0 || index >= int(colliders.size()))
        return colliders.empty() ? nullptr : colliders[0].Get();
    return colliders[size_t(index)].Get();
}

Rigidbody* PhysicsSystem::RigidbodyOf(physics::BodyId body) const {
    // An invalid body is looked up as user id 0.
    auto it = records_.find(physics_->IsValid(body) ? physics_->User(body) : 0);
    return it == records_.end() ? nullptr : it->second->body.Get();
}

// The step.

void PhysicsSystem::SyncIn() {
    for (auto& [user, record] : records_) {
        // Done first, so that everything below works on the rebuilt body.
        if (record->dirty) Build(*record);
        if (record->id.IsNull()) continue;
        Object* owner = record->Owner();
        if (!owner) continue;
        glm::vec3 position = owner->transform.Position();
        glm::quat rotation = owner->transform.Rotation();
        Rigidbody* body = record->body.Get();
        // Lone colliders have no rigidbody and follow their transform like kinematic bodies.
        bool kinematic = !body || body->IsKinematic;
        if (physics_->Layer(record->id) != owner->layer)
            physics_->SetLayer(record->id, owner->layer);
        // Static bodies take layer changes but not movement: the pose they were built with stays
        // until the next rebuild.
        if (physics_->Type(record->id) == physics::BodyType::Static) continue;
        if (kinematic) {
            physics_->MoveKinematic(record->id, {position, rotation});
        } else if (Moved(position, rotation, record->writtenPosition, record->writtenRotation)) {
            physics_->SetPose(record->id, {position, rotation});  // moved by game code: a teleport
            // Both poses jump, otherwise AfterPhysics would show the body sliding from the old
            // place to the new one.
            record->previous = record->current = {position, rotation};
        }
        if (body && body->UseGravity != record->useGravity) {
            physics_->SetUseGravity(record->id, body->UseGravity);
            record->useGravity = body->UseGravity;
        }
        // Only the driving inputs are copied each step; the other wheel settings are taken when
        // the wheel is added.
        for (auto& handle : record->wheels) {
            WheelCollider* wheel = handle.Get();
            if (!wheel || wheel->wheel_.IsNull()) continue;
            if (physics::WheelCollider* w = physics_->Wheel(wheel->wheel_)) {
                w->motorTorque = wheel->motorTorque;
                w->brakeTorque = wheel->brakeTorque;
                w->steerAngle = wheel->steerAngle;
            }
        }
    }
}

void PhysicsSystem::SyncOut() {
    for (auto& [user, record] : records_) {
        Rigidbody* body = record->body.Get();
        // For kinematic bodies and lone colliders the transform is the source, so nothing is
        // written back.
        if (!body || body->IsKinematic || record->id.IsNull()) continue;
        record->previous = record->current;
        record->current = physics_->GetPose(record->id);
        Transform& t = body->GetTransform();
        t.SetPositionAndRotation(record->current.position, record->current.rotation);
        // Read back from the transform instead of taken from the pose, so that SyncIn later
        // compares with exactly what the transform returns.
        record->writtenPosition = t.Position();
        record->writtenRotation = t.Rotation();
    }
}

void PhysicsSystem::Step(float /*dt*/) {
    // The order matters: the simulation needs this frame's transforms, and hooks run after SyncOut
    // so that they see the new poses.
    SyncIn();
    physics_->Step();
    SyncOut();
    DispatchContacts();
    DispatchTriggers();
    // Moved out first, so a break queued while handlers run goes to a new list and does not
    // disturb this loop.
    auto breaks = std::move(breaks_);
    breaks_.clear();
    for (const auto& broken : breaks)
        for (Joint* joint : world_.FindObjectsOfType<Joint>(true))
            if (joint->joint_ == broken.joint && !joint->broken_) {
                // Both are set before the event is raised: broken_ makes a repeated report of this
                // joint do nothing, and the null id keeps Detach from destroying the physics joint
                // when the component goes.
                joint->broken_ = true;
                joint->joint_ = {};
                joint->onJointBreak.Raise(broken.force);
                world_.Destroy(joint);
            }
}

void PhysicsSystem::AfterPhysics() {
    // With alpha 0.25, a body that went from x = 0 to x = 4 in the last step is shown at x = 1.
    float alpha = std::clamp(Time::interpolation, 0.0f, 1.0f);
    for (auto& [user, record] : records_) {
        Rigidbody* body = record->body.Get();
        if (!body || body->IsKinematic || !body->Interpolate || record->id.IsNull()) continue;
        glm::vec3 position = glm::mix(record->previous.position, record->current.position, alpha);
        glm::quat rotation = glm::slerp(record->previous.rotation, record->current.rotation, alpha);
        Transform& t = body->GetTransform();
        t.SetPositionAndRotation(position, rotation);
        // Records the blended pose as written by this system; otherwise the next SyncIn would
        // teleport the body back to it.
        record->writtenPosition = t.Position();
        record->writtenRotation = t.Rotation();
    }
}

void PhysicsSystem::DispatchContacts() {
    auto contacts = std::move(contacts_);
    contacts_.clear();
    for (const PendingContact& e : contacts) {
        // Each contact is told twice, once from each body's view: side 0 is a, side 1 is b.
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side: a hook may have taken a body away.
            auto ra = records_.find(e.userA), rb = records_.find(e.userB);
            // If either record is gone, the side not yet told is skipped as well.
            if (ra == records_.end() || rb == records_.end()) break;
            Record& self = *(side == 0 ? ra : rb)->second;
            Record& other = *(side == 0 ? rb : ra)->second;
            physics::BodyId selfId = side == 0 ? e.a : e.b;
            physics::BodyId otherId = side == 0 ? e.b : e.a;
            Collision collision;
            collision.rigidbody = other.body.Get();
            collision.object = other.Owner();
            collision.impulse = side == 0 ? e.impulse : -e.impulse;
            // The event holds the velocity of a against b, while a hook gets the other side
            // against itself. If a moves at +3 along x towards a resting b, a is told -3 and b is
            // told +3.
            collision.relativeVelocity = side == 0 ? -e.relativeVelocity : e.relativeVelocity;
            for (const auto& p : e.points) {
                ContactPoint point;
                point.point = p.point;
                // The event's normal points towards a, so it is turned round for b.
                point.normal = side == 0 ? p.normal : -p.normal;
                point.separation = p.separation;
                point.thisCollider = ColliderOf(selfId, side == 0 ? p.colliderA : p.colliderB);
                point.otherCollider = ColliderOf(otherId, side == 0 ? p.colliderB : p.colliderA);
                collision.contacts.push_back(point);
            }
            // An event without points names the first collider of the other body.
            collision.collider = collision.contacts.empty() ? ColliderOf(otherId, 0)
                                                            : collision.contacts[0].otherCollider;
            Notify(self.Owner(), [&](Component& c) {
                switch (e.phase) {
                    case physics::ContactPhase::Enter:
                        c.OnCollisionEnter(collision);
                        break;
                    case physics::ContactPhase::Stay:
                        c.OnCollisionStay(collision);
                        break;
                    case physics::ContactPhase::Exit:
                        c.OnCollisionExit(collision);
                        break;
                }
            });
        }
    }
}

void PhysicsSystem::DispatchTriggers() {
    // Taken over before any hook runs, for the same reason as the contacts.
    auto triggers = std::move(triggers_);
    triggers_.clear();
    for (const auto& e : triggers) {
        for (int side = 0; side < 2; ++side) {
            auto ra = records_.find(e.userA), rb = records_.find(e.userB);
            if (ra == records_.end() || rb == records_.end()) break;
            Record& self = *(side == 0 ? ra : rb)->second;
            Record& other = *(side == 0 ? rb : ra)->second;
            // A compound body is represented by its first collider here, as no shape index is used
            // for triggers.
            Collider* otherCollider =
                other.single ? other.single.Get() : ColliderOf(side == 0 ? e.b : e.a, 0);
            if (!otherCollider) continue;
            // Hooks receive a reference to this collider, and an earlier one may destroy it; the
            // handle lets the remaining calls be dropped.
            Handle<Collider> guard(otherCollider);
            Notify(self.Owner(), [&](Component& c) {
                if (!guard) return;
                switch (e.phase) {
                    case physics::ContactPhase::Enter:
                        c.OnTriggerEnter(*guard);
                        break;
                    case physics::ContactPhase::Stay:
                        c.OnTriggerStay(*guard);
                        break;
                    case physics::ContactPhase::Exit:
                        c.OnTriggerExit(*guard);
                        break;
                }
            });
        }
    }
}

}  // namespace engine
