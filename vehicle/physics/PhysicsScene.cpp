/*
 * Owns the physics world and links it to the components. Bodies register for a number that the
 * world carries as user data, and contact reports bring that number back so BodyOf can find the
 * component. Each engine physics step runs Step, which advances the world, copies poses to the
 * objects and then raises onStepped. Awake makes the scene current, so it must run before the
 * bodies wake.
 */
#include "vehicle/physics/PhysicsScene.h"

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "vehicle/physics/PhysicsBody.h"

namespace Tovr {
namespace {

engine::Static<engine::Handle<PhysicsScene>> current;

// Layers the vehicle, traffic and race code refer to by name.
constexpr std::pair<int, const char*> kGameLayers[] = {
    {8, "My"},    {9, "Bot"},    {10, "Traffic"}, {11, "AutonomousVehicle"}, {12, "RaceObstacle"},
    {13, "Road"}, {14, "Grass"}, {15, "Dirt"},    {16, "TrailerConnector"},  {17, "CarParts"},
};

// Builds one side's view of a contact that the world reports once for the pair. The report is from
// a's side, so b's view flips the signs. With a at 10 m/s and b at 4 along one axis the report
// says 6; a is told -6 (4 - 10) and b is told 6 (10 - 4).
CollisionInfo ViewOf(const engine::physics::ContactEvent& event, bool asA, PhysicsBody* self,
                     PhysicsBody* other) {
    CollisionInfo info;
    const float sign = asA ? 1.0f : -1.0f;
    info.contacts.reserve(event.points.size());
    for (const auto& point : event.points)
        info.contacts.push_back({point.point, point.normal * sign});
    info.impulse = event.impulse * sign;
    // The report gives a's velocity against b; the listeners want the other's against theirs.
    info.relativeVelocity = -event.relativeVelocity * sign;
    // Without a component on the other side, the fields about it keep their defaults.
    if (other) {
        info.other = &other->GetObject();
        info.otherLayer = other->GetObject().layer;
        info.otherHasBody = other->IsDynamic();
        info.otherKinematic = other->Type == PhysicsBody::Kind::Kinematic;
        // Mass and velocity are given for dynamic bodies only; static and kinematic ones both
        // report zero, and otherKinematic tells them apart.
        info.otherMass = other->IsDynamic() ? other->BodyMass() : 0.0f;
        info.otherVelocity = other->IsDynamic() ? other->Velocity() : glm::vec3(0.0f);
    }
    if (self) info.selfVelocity = self->IsDynamic() ? self->Velocity() : glm::vec3(0.0f);
    return info;
}

}  // namespace

PhysicsScene::PhysicsScene() : world_(std::make_unique<engine::physics::World>()) {
    DefineGameLayers(world_->Layers());
}

PhysicsScene::~PhysicsScene() = default;

PhysicsScene* PhysicsScene::Current() {
    return current->Get();
}

// Names go both to this world's table and to the engine's global layer names, so that lookups by
// name agree with the numbers used in collisions.
void PhysicsScene::DefineGameLayers(engine::physics::LayerTable& table) {
    for (auto [layer, name] : kGameLayers) {
        table.SetName(layer, name);
        engine::Layers::Define(layer, name);
    }
    table.SetName(1, "TransparentFX");
    table.SetName(2, "Ignore Raycast");
    // Loose parts do not snag the car they came from.
    table.SetCollides(17, 8, false);
    // Pairs not listed here, such as car parts (17) against road (13), keep the table's own
    // setting.
    table.SetCollides(17, 9, false);
    table.SetCollides(17, 10, false);
}

void PhysicsScene::Awake() {
    *current = this;
    stepConnection_ = GetWorld().onPhysicsStep.Subscribe(*this, [this](float) { Step(); });
    world_->SetContactListener([this](const engine::physics::ContactEvent& event) {
        // Listeners hear of Enter and Stay only; the end of a contact is not passed on.
        if (event.phase == engine::physics::ContactPhase::Exit) return;
        const bool enter = event.phase == engine::physics::ContactPhase::Enter;
        PhysicsBody* a = BodyOf(event.userA);
        PhysicsBody* b = BodyOf(event.userB);
        // Either side may have no registered component, so each is checked by itself and gets its
        // own view.
        if (a) a->Deliver(ViewOf(event, true, a, b), enter);
        if (b) b->Deliver(ViewOf(event, false, b, a), enter);
    });
}

void PhysicsScene::OnDestroy() {
    // The subscribed callback captures this scene, so it must not outlive it.
    GetWorld().onPhysicsStep.Unsubscribe(stepConnection_);
    // A newer scene may already have taken over as current, and it must not be cleared.
    if (current->Get() == this) *current = nullptr;
}

void PhysicsScene::Step() {
    world_->Step();
    // Only dynamic bodies are moved by the simulation in a way their objects must follow here;
    // SetPose writes the object itself.
    for (auto& [user, body] : bodies_)
        if (body && body->IsDynamic()) body->SyncObject();
    onStepped.Raise();
}

uint64_t PhysicsScene::Register(PhysicsBody& body) {
    // Numbers start at 1 and are not reused, so the 0 of a body that never registered matches no
    // entry.
    uint64_t user = nextUser_++;
    bodies_[user] = &body;
    return user;
}

void PhysicsScene::Unregister(uint64_t user) {
    bodies_.erase(user);
}

PhysicsBody* PhysicsScene::BodyOf(uint64_t user) const {
    auto it = bodies_.find(user);
    return it == bodies_.end() ? nullptr : it->second.Get();
}

PhysicsBody* PhysicsScene::BodyOf(engine::physics::BodyId id) const {
    // The id is checked first because user data can be read only from a body that still exists.
    return world_->IsValid(id) ? BodyOf(world_->User(id)) : nullptr;
}

}  // namespace Tovr
