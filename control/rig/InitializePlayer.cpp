/*
 * Keeps the vehicle it is given both as it is and cast to a car; Start goes through the virtual
 * Initialize, so a subclass's override runs for a TargetVehicle too.
 */
#include "control/rig/InitializePlayer.h"

#include "engine/core/Log.h"
#include "vehicle/car/CarController.h"

namespace Tovr {

void InitializePlayer::Fields(engine::FieldList& field) {
    field("TargetVehicle", TargetVehicle);
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
    return BaseInitialize(vehicle);
}

bool InitializePlayer::BaseInitialize(VehicleController* vehicle) {
    _vehicle = vehicle;
    // Null for a vehicle that is not a car; the part still counts as initialized.
    _car = dynamic_cast<CarController*>(vehicle);
    _isInitialized = vehicle != nullptr;
    if (!_isInitialized) engine::LogError("Error initialize player: Car is null");
    return _isInitialized;
}

void InitializePlayer::Start() {
    if (TargetVehicle) Initialize(TargetVehicle.Get());
}

}  // namespace Tovr
