#pragma once
// The per-vehicle event hub. The vehicle, its overturn detector, its resetters
// and its damage controller raise these; sound, effects, wheels, the camera and
// the jump tracking listen. Raising with no listener is harmless.

#include "engine/core/Event.h"
#include "engine/scene/physics/Collision.h"

namespace Tovr {
class VehicleController;
}  // namespace Tovr

class VehicleEvents {
public:
    explicit VehicleEvents(Tovr::VehicleController* vehicle) : _vehicleController(vehicle) {}
    VehicleEvents(const VehicleEvents&) = delete;
    VehicleEvents& operator=(const VehicleEvents&) = delete;

    engine::Event<Tovr::VehicleController&, const engine::Collision&> onCollisionEnter;
    engine::Event<Tovr::VehicleController&, const engine::Collision&> onCollisionStay;
    engine::Event<float> onLanding;      // metres from the take-off point
    engine::Event<float> onRoofLanding;  // metres from the detector's take-off point
    engine::Event<> onJump;
    engine::Event<> onReset;
    engine::Event<> onRestore;

    void OnEnterCollision(const engine::Collision& collision) {
        if (_vehicleController) onCollisionEnter.Raise(*_vehicleController, collision);
    }
    void OnStayCollision(const engine::Collision& collision) {
        if (_vehicleController) onCollisionStay.Raise(*_vehicleController, collision);
    }
    void OnLanding(float distance) { onLanding.Raise(distance); }
    void OnRoofLanding(float distance) { onRoofLanding.Raise(distance); }
    void OnJump() { onJump.Raise(); }
    void OnReset() { onReset.Raise(); }
    void OnRestore() { onRestore.Raise(); }

    Tovr::VehicleController* Vehicle() const { return _vehicleController; }

private:
    Tovr::VehicleController* _vehicleController;
};
