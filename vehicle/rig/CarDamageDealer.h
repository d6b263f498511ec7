#pragma once
// Lets a car smash breakable street props instead of stopping against them:
// the outer trigger ahead of the body turns a prop's collider into a trigger
// when the car is fast enough to break it, and the inner trigger at the body
// breaks whatever prop reaches it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class TriggerEnterExit;

namespace Tovr {

class CarDamageDealer : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> _car;
    engine::Handle<TriggerEnterExit> _trigger;         // the outer volume, ahead of the body
    engine::Handle<TriggerEnterExit> _triggerCollide;  // the inner volume, at the body

    void Fields(engine::FieldList& field) override;

    void TriggerEnter(engine::Collider& collider);
    void TriggerExit(engine::Collider& collider);
    void OnCollideEnter(engine::Collider& collider);

    /// Layer of the two volumes: they meet only breakable props, never the
    /// road, the checkpoints or other cars.
    static constexpr const char* kTriggerLayer = "PropSmasher";
    /// Layer that breakable props stand on to be met by the volumes.
    static constexpr const char* kPropLayer = "Breakable";

private:
    void Awake() override;
    void FixedUpdate() override;
    void KeepOnTriggerLayer(TriggerEnterExit* volume);
};

}  // namespace Tovr
