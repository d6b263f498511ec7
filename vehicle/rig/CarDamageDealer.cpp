#include "vehicle/rig/CarDamageDealer.h"

#include "driving/props/DestroyableObject.h"
#include "driving/props/TriggerRelays.h"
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
    if (_trigger) {
        _trigger->OnEnterTrigger.Subscribe(*this, [this](engine::Collider& c) { TriggerEnter(c); });
        _trigger->OnExitTrigger.Subscribe(*this, [this](engine::Collider& c) { TriggerExit(c); });
    }
    if (_triggerCollide)
        _triggerCollide->OnEnterTrigger.Subscribe(
            *this, [this](engine::Collider& c) { OnCollideEnter(c); });
}

void CarDamageDealer::TriggerEnter(engine::Collider& collider) {
    auto* prop = StandingProp(collider);
    if (!prop || !_car) return;
    if (glm::length(_car->Velocity()) > prop->SpeedToDestroy()) prop->SetTrigger(true);
}

void CarDamageDealer::TriggerExit(engine::Collider& collider) {
    if (auto* prop = StandingProp(collider)) prop->SetTrigger(false);
}

void CarDamageDealer::OnCollideEnter(engine::Collider& collider) {
    if (auto* prop = StandingProp(collider)) prop->Destroy();
}

}  // namespace Tovr
