/*
 * Lets scripts read the traffic and the road under the player, and move the player's car or the
 * main camera. The lambdas registered here capture nothing and look up the traffic, car and camera
 * on each call, so they hold no object across a scene change. A command returns a usage or error
 * text, or nullopt once it has done its work. The traffic state and the "behind" command both go
 * through LiveCars, which keeps their numbering the same.
 */
#include "driving/scene/DrivingScriptHooks.h"

#include <string>
#include <vector>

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

namespace {

// When a GameController exists its answer stands, even if it has no car yet; there is no fallback
// to the other lookup then.
Tovr::CarController* PlayerCarOfDrive() {
    Tovr::GameController* game = Tovr::GameController::Instance();
    // Outside a drive (the proving ground) the car the player's input drives.
    return game ? game->PlayerCar1() : Tovr::PlayerCar();
}

engine::Rigidbody* PlayerBody() {
    Tovr::CarController* car = PlayerCarOfDrive();
    return car ? car->RB() : nullptr;
}

// Forward is local +Z, so 36 km/h becomes 10 m/s along the heading of q. Clearing the angular
// velocity keeps an earlier spin from carrying over, and waking the body makes sure a sleeping one
// starts to move.
void Launch(engine::Rigidbody& body, glm::vec3 p, glm::quat q, float kmh) {
    body.SetPose(p, q);
    body.SetVelocity(q * glm::vec3(0, 0, kmh / 3.6f));
    body.SetAngularVelocity(glm::vec3(0.0f));
    body.WakeUp();
}

// Whether a road surface lies just under the point.
bool OnRoad(glm::vec3 p) {
    engine::RaycastHit hit;
    // The ray starts 1.5 m above the point and is 4 m long, so it finds a road down to 2.5 m below
    // it.
    return engine::Physics::Raycast(p + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 4.0f, hit,
                                    engine::Layers::Mask({"Road"}), false);
}

// Keeps the order of Cars() without the inactive ones. An index into the result holds only for the
// moment, because a car switched on or off shifts those after it.
std::vector<TrafficCar*> LiveCars(TrafficSystem& system) {
    std::vector<TrafficCar*> cars;
    for (TrafficCar* car : system.Cars())
        if (car->GetObject().ActiveInHierarchy()) cars.push_back(car);
    return cars;
}

}  // namespace

void AddDrivingScriptHooks() {
    engine::ScriptHooks::AddState("traffic", []() -> nlohmann::json {
        TrafficSystem* system = TrafficSystem::Instance();
        // Null means there is no traffic system, while an empty array means that none of its cars
        // is active.
        if (!system) return nullptr;
        nlohmann::json cars = nlohmann::json::array();
        for (TrafficCar* car : LiveCars(*system)) {
            glm::vec3 p = car->GetTransform().Position();
            bool onRoad = OnRoad(p);
            // The serial tells apart cars that share a name, as in "Van#3" and "Van#4". Upright
            // means leaning less than 60 degrees, where the y of the up vector passes 0.5.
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
            // Words after the fifth are ignored, and a missing pitch counts as 0, a level view.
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
    // "place X Y Z YAW KMH [ROLL]": the player's car there, moving; a roll of
    // 180 puts it on its roof.
    engine::ScriptHooks::AddCommand(
        "place", [](const std::vector<std::string>& words) -> std::optional<std::string> {
            if (words.size() != 5 && words.size() != 6) return "place X Y Z YAW KMH [ROLL]";
            engine::Rigidbody* body = PlayerBody();
            if (!body) return "no player's car";
            glm::vec3 p(std::stof(words[0]), std::stof(words[1]), std::stof(words[2]));
            float roll = words.size() == 6 ? std::stof(words[5]) : 0.0f;
            // Pitch is fixed at 0; the script chooses only yaw and roll.
            glm::quat q = engine::QuatFromEuler({0, std::stof(words[3]), roll});
            Launch(*body, p, q, std::stof(words[4]));
            // As after any put-back: the wheels, trails and flight start afresh here,
            // so the move itself is no jump.
            if (Tovr::CarController* car = PlayerCarOfDrive()) car->Events().OnReset();
            return std::nullopt;
        });
    // "behind N METRES KMH": the player's car that far behind traffic car N
    // (in the order of the traffic state), facing its way, moving.
    engine::ScriptHooks::AddCommand(
        "behind", [](const std::vector<std::string>& words) -> std::optional<std::string> {
            if (words.size() != 3) return "behind N METRES KMH";
            TrafficSystem* system = TrafficSystem::Instance();
            engine::Rigidbody* body = PlayerBody();
            if (!system || !body) return "no traffic or no player's car";
            std::vector<TrafficCar*> cars = LiveCars(*system);
            size_t n = std::stoul(words[0]);
            // N counts from 0, so with three live cars 2 is the last valid number.
            if (n >= cars.size()) return "no traffic car " + words[0];
            const engine::Transform& car = cars[n]->GetTransform();
            // Only the yaw is taken over, so a traffic car that is tilted or on its roof still
            // gives the player a level start.
            glm::quat q = engine::QuatFromEuler({0, car.EulerAngles().y, 0});
            // Behind a car at (0, 0, 50) with yaw 0, 20 metres gives (0, 0.3, 30). A negative
            // distance would put the player ahead of it.
            glm::vec3 p =
                car.Position() - (q * glm::vec3(0, 0, std::stof(words[1]))) + glm::vec3(0, 0.3f, 0);
            Launch(*body, p, q, std::stof(words[2]));
            return std::nullopt;
        });
    engine::ScriptHooks::AddState("onRoad", []() -> nlohmann::json {
        engine::Rigidbody* body = PlayerBody();
        // Null tells a script that there is no player's car, as distinct from false for a car off
        // the road.
        if (!body) return nullptr;
        return OnRoad(body->Position());
    });
}
