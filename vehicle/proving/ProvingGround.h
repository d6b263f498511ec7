#pragma once
// A flat proving ground for driving a car without the rest of the game: a
// physics scene, asphalt with grass and dirt strips, a kerb and a jump, and
// the frame loop at the physics rate. The road test, the driving checks and
// the pictures use it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "vehicle/control/ICarControl.h"

namespace engine {
class PhysicsSystem;
}

namespace Tovr {

class CarController;

class ProvingGround {
public:
    /// Builds the ground in the world (which must be current).
    explicit ProvingGround(engine::World& world);
    ~ProvingGround();

    /// Makes the car from its template, standing at the point facing +Z (or the yaw).
    CarController* SpawnCar(const std::string& templatePath, glm::vec3 position, float yaw = 0.0f);
    /// Puts a car there moving forward at the speed, as if it had been driving.
    static void Place(CarController& car, glm::vec3 position, float yaw, float metresPerSecond);

    /// Runs frames of one physics step each; stops early when `until` says so.
    /// Returns the seconds of game time run.
    float Run(float seconds, const std::function<bool()>& until = {});
    void Step();

    engine::World& World() { return world_; }

    /// Surface layers.
    static constexpr int kRoadLayer = 13, kGrassLayer = 14, kDirtLayer = 15;
    /// The straight runs along x = 0 from z = -900 on; the kerb (climbed
    /// heading +Z), the ramp (jumped heading +Z), the skid pad and a wall lie beside it.
    static constexpr float kKerbX = -80.0f, kKerbZ = 0.0f, kKerbHeight = 0.15f;
    static constexpr float kRampX = -140.0f, kRampZ = 0.0f;
    static constexpr glm::vec3 kSkidPadCentre{100.0f, 0.0f, 0.0f};
    /// A wall to crash into heading +Z; its face towards the car at kWallZ - 1.
    static constexpr float kWallX = 200.0f, kWallZ = 100.0f;

private:
    void AddBox(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer,
                glm::vec3 euler = glm::vec3(0.0f));

    engine::World& world_;
    std::unique_ptr<engine::PhysicsSystem> physics_;
};

}  // namespace Tovr
