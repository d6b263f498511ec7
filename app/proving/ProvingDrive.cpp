/*
 * Creates a car at this object's pose when the component starts, then binds the player rig to it.
 */
#include "app/proving/ProvingDrive.h"

#include <string>

#include "control/rig/PlayerRig.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "garage/Garage.h"
#include "vehicle/car/CarController.h"

namespace app {

void ProvingDrive::Start() {
    // A CarId of 3 loads "Cars/Car_3"; zero or a negative number falls back to the garage.
    const int id = CarId > 0 ? CarId : Garage::CurrentCarId();
    const std::string path = "Cars/Car_" + std::to_string(id);
    engine::Object* object =
        engine::Resources::Instantiate(path, GetTransform().Position(), GetTransform().Rotation());
    // A failed load and an object without the controller both end in the log line below, with no
    // rig bound.
    auto* car = object ? object->GetComponent<Tovr::CarController>() : nullptr;
    if (!car) {
        engine::LogError("[ProvingDrive] no car from \"{}\"", path);
        return;
    }
    car->InitializeMe(GetObject());

    Tovr::BindPlayerRig(GetWorld(), nullptr, car);
}

}  // namespace app
