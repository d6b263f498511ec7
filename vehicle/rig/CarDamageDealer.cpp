/*
 * Handles breakable props in two stages, driven by the enter and exit events of two trigger
 * volumes. The outer volume makes a prop passable if the car is fast enough and solid again when
 * it leaves; the inner one destroys it. All three handlers filter through StandingProp, so other
 * colliders and props already destroyed are ignored.
 */
#include "vehicle/rig/CarDamageDealer.h"

#include "driving/props/DestroyableObject.h"
#include "driving/props/TriggerRelays.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"

namespace Tovr {
namespace {

DestroyableObject* StandingProp(engine::Collider& collider) {
    auto* prop = collider.GetObject().GetComponent<DestroyableObject>();
    return prop && !prop->Destroyed() ? prop : nullptr;
}

}  // namespace

void CarDamageDealer::Fields(engine::FieldList& field) {
    field("_car", _car);
    field("_trigger", _trigger);
    field("_triggerCollide", _triggerCollide);
}

void CarDamageDealer::Awake() {
    // An authored body wins; otherwise the nearest lookup through the parents supplies the one
    // whose speed is measured.
    if (!_car) _car = GetObject().GetComponentInParent<engine::Rigidbody>();
    if (_trigger) {
        _trigger->OnEnterTrigger.Subscribe(*this, [this](engine::Collider& c) { TriggerEnter(c); });
        _trigger->OnExitTrigger.Subscribe(*this, [this](engine::Collider& c) { TriggerExit(c); });
    }
    if (_triggerCollide)
        _triggerCollide->OnEnterTrigger.Subscribe(
            *this, [this](engine::Collider& c) { OnCollideEnter(c); });
}

// A car put on its own layer takes its volumes along; they go back to theirs.
void CarDamageDealer::FixedUpdate() {
    KeepOnTriggerLayer(_trigger.Get());
    KeepOnTriggerLayer(_triggerCollide.Get());
}

// A negative layer index means there is no layer to assign, so the volume stays where it is.
// Writing only on a difference avoids a needless change each step.
void CarDamageDealer::KeepOnTriggerLayer(TriggerEnterExit* volume) {
    const int layer = engine::Layers::NameToLayer(kTriggerLayer);
    if (volume && layer >= 0 && volume->GetObject().layer != layer)
        volume->GetObject().layer = layer;
}

void CarDamageDealer::TriggerEnter(engine::Collider& collider) {
    auto* prop = StandingProp(collider);
    if (!prop || !_car) return;
    // Opened once: turning it into a trigger again would rebuild it every step.
    if (prop->_collider && prop->_collider->IsTrigger) return;
    // The speed must exceed the prop's limit: at a limit of 8, a car at exactly 8 leaves it solid.
    if (glm::length(_car->Velocity()) > prop->SpeedToDestroy()) prop->SetTrigger(true);
}

void CarDamageDealer::TriggerExit(engine::Collider& collider) {
    auto* prop = StandingProp(collider);
    if (prop && (!prop->_collider || prop->_collider->IsTrigger)) prop->SetTrigger(false);
}

void CarDamageDealer::OnCollideEnter(engine::Collider& collider) {
    // No speed is tested here; that decision belongs to the outer volume.
    if (auto* prop = StandingProp(collider)) prop->Destroy();
}

}  // namespace Tovr
