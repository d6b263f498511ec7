/*
 * Settles which rig to use, binds it to the car, then switches off the camera objects outside the
 * rig. An existing rig for another car is replaced, not rebound.
 */
#include "control/rig/PlayerRig.h"

#include <string>

#include "control/rig/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/render/Camera.h"
#include "framework/utilities/DefineHelper.h"
#include "vehicle/car/CarController.h"
#include "vehicle/settings/B.h"

namespace Tovr {

PlayerController* BindPlayerRig(engine::World& world, PlayerController* player,
                                CarController* car) {
    if (player && player->Car() != car) {
        world.Destroy(&player->GetObject());
        player = nullptr;
    }
    if (!player) {
        const ResourcesSettings& resources = B::ResourcesSettings();
        const std::string& path = DefineHelper::IsMobile() ? resources.MobilePlayerController
                                                           : resources.PlayerController;
        engine::Object* rig = engine::Resources::Instantiate(path);
        player = rig ? rig->GetComponent<PlayerController>() : nullptr;
        // Covers both a prefab that could not be made and one without a PlayerController on the
        // object returned.
        if (!player) {
            engine::LogError("[BindPlayerRig] No player rig at {}", path);
            return nullptr;
        }
    }
    // Runs for a kept rig as well, so its parts are bound again to the same car.
    player->Initialize(car);
    const engine::Object* rig = &player->GetObject();
    // The rig's camera is the one that draws; the scene's own cameras step aside.
    auto inRig = [rig](const engine::Object* o) {
        // Climbs from the object to its topmost parent; the rig's root itself counts as inside.
        for (; o; o = o->Parent())
            if (o == rig) return true;
        return false;
    };
    for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>())
        if (!inRig(&camera->GetObject())) camera->GetObject().SetActive(false);
    return player;
}

}  // namespace Tovr
