#pragma once
// The physics world of the running scene, stepped after the components'
// physics step, and the hand-over of its contact reports to the bodies'
// objects. One per scene; the bodies find it through Current().

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/World.h"

namespace Tovr {

class PhysicsBody;

class PhysicsScene : public engine::Component {
public:
    PhysicsScene();
    ~PhysicsScene() override;

    /// The scene in use, or null.
    static PhysicsScene* Current();

    engine::physics::World& World() { return *world_; }

    uint64_t Register(PhysicsBody& body);
    void Unregister(uint64_t user);
    PhysicsBody* BodyOf(uint64_t user) const;
    PhysicsBody* BodyOf(engine::physics::BodyId id) const;

    /// Raised after each physics step, once bodies have their new poses.
    engine::Event<> onStepped;

    /// Defines the collision layers the game relies on, in this world and in
    /// the engine's layer names.
    static void DefineGameLayers(engine::physics::LayerTable& table);

private:
    void Awake() override;
    void OnDestroy() override;
    void Step();

    std::unique_ptr<engine::physics::World> world_;
    std::map<uint64_t, engine::Handle<PhysicsBody>> bodies_;
    uint64_t nextUser_ = 1;
    engine::Connection stepConnection_;
};

}  // namespace Tovr
