#pragma once
// Bullet's own ready-made ray-cast vehicle, in a world of its own: the
// yardstick that the wheel benchmark holds our wheel collider against. Not
// for the game: that vehicle creeps on slopes and has no real wheel spin.

#include <glm/glm.hpp>

#include <memory>

namespace engine::physics {

/// The chassis and wheels the yardstick's cars share with the benchmark's
/// own cars, so that both scenes carry the same load.
struct ReferenceCar {
    float mass = 1300.0f;                     // kilograms
    glm::vec3 halfExtents{0.9f, 0.3f, 2.1f};  // chassis box, metres
    float wheelRadius = 0.34f;
    float travel = 0.3f;
    float spring = 35000.0f;  // newtons per metre
    float mountHeight = -0.1f;
    float halfTrack = 0.8f, halfBase = 1.4f;
};

class RaycastVehicleScene {
public:
    RaycastVehicleScene();
    ~RaycastVehicleScene();
    RaycastVehicleScene(const RaycastVehicleScene&) = delete;
    RaycastVehicleScene& operator=(const RaycastVehicleScene&) = delete;

    void AddStaticBox(glm::vec3 center, glm::vec3 halfExtents);
    /// Returns the car's number.
    int AddCar(const ReferenceCar& car, glm::vec3 position);
    /// Engine force on the rear wheels in newtons, steering on the front in degrees.
    void Drive(int car, float force, float steerDegrees);
    void Step();
    glm::vec3 Position(int car) const;
    int CarCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::physics
