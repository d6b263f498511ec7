/*
 * Filters physics trigger callbacks and passes the rest on as events. Each callback hands its
 * collider to Report with the object that carries it, and Report raises the event of that phase
 * only if Passes accepts the object.
 */
#include "framework/utilities/Trigger.h"

#include "engine/core/Object.h"
#include "engine/scene/physics/Collider.h"
#include "framework/utilities/Consts.h"
#include "framework/utilities/Extensions.h"

bool Trigger::Passes(const engine::Object& other) const {
    // Both tests must hold: an object on layer 8 needs bit 8, value 256, in _layers, and the
    // default mask admits every layer.
    return MaskExtentions::LayerInMask(_layers, other.layer) &&
           other.tag != Consts::Tags::TRAFFIC_CAR;
}

void Trigger::Report(Phase phase, engine::Collider& collider,
                     const engine::Object& colliderObject) {
    if (!Passes(colliderObject)) return;
    switch (phase) {
        case Phase::Enter:
            OnEnter.Raise(collider);
            break;
        case Phase::Stay:
            OnStay.Raise(collider);
            break;
        case Phase::Exit:
            OnExit.Raise(collider);
            break;
    }
}

void Trigger::OnTriggerEnter(engine::Collider& other) {
    Report(Phase::Enter, other, other.GetObject());
}

void Trigger::OnTriggerStay(engine::Collider& other) {
    Report(Phase::Stay, other, other.GetObject());
}

void Trigger::OnTriggerExit(engine::Collider& other) {
    Report(Phase::Exit, other, other.GetObject());
}
