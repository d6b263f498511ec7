#include "vehicle/reset/DeathZone.h"

#include "engine/core/Object.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "framework/windows/WindowsFader.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/reset/Resetter.h"

void DeathZone::OnTriggerEnter(engine::Collider& other) {
    // The vehicle is on the collider's own object, or (for a body of several
    // shapes) on the object of the body the collider belongs to.
    auto* vehicle = other.GetObject().GetComponent<Tovr::VehicleController>();
    if (!vehicle)
        if (auto* body = other.AttachedRigidbody())
            vehicle = body->GetObject().GetComponent<Tovr::VehicleController>();
    if (!vehicle || !vehicle->GetResetter()) return;
    engine::Handle<Tovr::VehicleController> target(vehicle);
    auto reset = [target] {
        if (target && target->GetResetter()) target->GetResetter()->ResetToRoad();
    };
    if (auto* fader = WindowsFader::Instance())
        fader->Fade(FADE_DURATION, nullptr, reset);
    else
        reset();  // no fader in this scene: straight back on the road
}
