#include "driving/scene/DrivingScriptHooks.h"

#include <string>

#include "control/script/ControlHooks.h"
#include "driving/modes/BattleData.h"
#include "driving/scene/GameController.h"
#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/Camera.h"
#include "vehicle/car/CarController.h"

void AddDrivingScriptHooks() {
    engine::ScriptHooks::AddState("traffic", []() -> nlohmann::json {
        TrafficSystem* system = TrafficSystem::Instance();
        if (!system) return nullptr;
        nlohmann::json cars = nlohmann::json::array();
        const unsigned road = engine::Layers::Mask({"Road"});
        for (TrafficCar* car : system->Cars()) {
            if (!car->GetObject().ActiveInHierarchy()) continue;
            glm::vec3 p = car->GetTransform().Position();
            engine::RaycastHit hit;
            bool onRoad = engine::Physics::Raycast(p + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 4.0f, hit,
                                                   road, false);
            cars.push_back({{"id", car->GetObject().name + "#" + std::to_string(car->Serial())},
                            {"position", {p.x, p.y, p.z}},
                            {"kmh", car->GetSpeed()},
                            {"status", int(car->status)},
                            {"onRoad", onRoad},
                            {"upright", car->GetTransform().Up().y > 0.5f}});
        }
        return cars;
    });
    engine::ScriptHooks::AddCommand(
        "view", [](const std::vector<std::string>& words) -> std::optional<std::string> {
            if (words.size() < 4) return "view X Y Z YAW [PITCH]";
            engine::Camera* camera = engine::Camera::Main();
            if (!camera) return "no camera";
            glm::vec3 p(std::stof(words[0]), std::stof(words[1]), std::stof(words[2]));
            float yaw = std::stof(words[3]);
            float pitch = words.size() > 4 ? std::stof(words[4]) : 0.0f;
            camera->GetTransform().SetPositionAndRotation(p,
                                                          engine::QuatFromEuler({pitch, yaw, 0}));
            return std::nullopt;
        });
    engine::ScriptHooks::AddCommand(
        "loadlevel", [](const std::vector<std::string>& words) -> std::optional<std::string> {
            if (words.size() != 1) return "loadlevel SCENE";
            BattleData::LoadLevel(words[0]);
            return std::nullopt;
        });
    engine::ScriptHooks::AddCommand(
        "place", [](const std::vector<std::string>& words) -> std::optional<std::string> {
            if (words.size() != 5) return "place X Y Z YAW KMH";
            Tovr::GameController* game = Tovr::GameController::Instance();
            // Outside a drive (the proving ground) the car the player's input drives.
            Tovr::CarController* car = game ? game->PlayerCar1() : Tovr::PlayerCar();
            engine::Rigidbody* body = car ? car->RB() : nullptr;
            if (!body) return "no player's car";
            glm::vec3 p(std::stof(words[0]), std::stof(words[1]), std::stof(words[2]));
            glm::quat q = engine::QuatFromEuler({0, std::stof(words[3]), 0});
            body->SetPose(p, q);
            body->SetVelocity(q * glm::vec3(0, 0, std::stof(words[4]) / 3.6f));
            body->SetAngularVelocity(glm::vec3(0.0f));
            body->WakeUp();
            // As after any put-back: the wheels, trails and flight start afresh here,
            // so the move itself is no jump.
            car->Events().OnReset();
            return std::nullopt;
        });
}
