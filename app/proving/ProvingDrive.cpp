#include "app/proving/ProvingDrive.h"

#include <string>

#include "control/rig/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/render/Camera.h"
#include "framework/utilities/DefineHelper.h"
#include "garage/Garage.h"
#include "vehicle/car/CarController.h"
#include "vehicle/settings/B.h"

namespace app {

void ProvingDrive::Start() {
    const int id = CarId > 0 ? CarId : Garage::CurrentCarId();
    const std::string path = "Cars/Car_" + std::to_string(id);
    engine::Object* object =
        engine::Resources::Instantiate(path, GetTransform().Position(), GetTransform().Rotation());
    auto* car = object ? object->GetComponent<Tovr::CarController>() : nullptr;
    if (!car) {
        engine::LogError("[ProvingDrive] no car from \"{}\"", path);
        return;
    }
    car->InitializeMe(GetObject());

    const auto& resources = Tovr::B::ResourcesSettings();
    const std::string& rigPath =
        DefineHelper::IsMobile() ? resources.MobilePlayerController : resources.PlayerController;
    engine::Object* rig = engine::Resources::Instantiate(rigPath);
    auto* player = rig ? rig->GetComponent<Tovr::PlayerController>() : nullptr;
    if (!player) {
        engine::LogError("[ProvingDrive] no player rig from \"{}\"", rigPath);
        return;
    }
    // One camera draws: the rig's.
    auto inRig = [rig](const engine::Object* o) {
        for (; o; o = o->Parent())
            if (o == rig) return true;
        return false;
    };
    for (engine::Camera* camera : GetWorld().FindObjectsOfType<engine::Camera>())
        if (!inRig(&camera->GetObject())) camera->GetObject().SetActive(false);
    player->Initialize(car);
}

}  // namespace app
