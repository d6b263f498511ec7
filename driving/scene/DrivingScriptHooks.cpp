#include "driving/scene/DrivingScriptHooks.h"

#include <string>

#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Math.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/Camera.h"

void AddDrivingScriptHooks() {
    engine::ScriptHooks::AddState("traffic", []() -> nlohmann::json {
        TrafficSystem* system = TrafficSystem::Instance();
        if (!system) return nullptr;
        nlohmann::json cars = nlohmann::json::array();
        for (TrafficCar* car : system->Cars()) {
            if (!car->GetObject().ActiveInHierarchy()) continue;
            glm::vec3 p = car->GetTransform().Position();
            cars.push_back({{"id", car->GetObject().name},
                            {"position", {p.x, p.y, p.z}},
                            {"kmh", car->GetSpeed()},
                            {"status", int(car->status)}});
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
}
