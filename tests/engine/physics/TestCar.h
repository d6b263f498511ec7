#pragma once
// A plain 1,300 kg four-wheeled body and the grounds the wheel tests drive on.

#include "engine/physics/World.h"

#include <array>
#include <cmath>

namespace engine::physics::test {

inline constexpr float kCarMass = 1300.0f;    // kilograms
inline constexpr float kWheelRadius = 0.34f;  // metres
inline constexpr float kTravel = 0.3f;        // metres
inline constexpr float kSpring = 35000.0f;    // newtons per metre
inline constexpr float kMountHeight = -0.1f;  // wheel mounts below the body origin, metres
inline constexpr float kHalfTrack = 0.8f, kHalfBase = 1.4f;
inline constexpr float kG = 9.81f;

struct TestCar {
    BodyId body;
    std::array<WheelId, 4> wheels;  // front left, front right, rear left, rear right

    void Brake(World& world, float torque) const {
        for (WheelId w : wheels)
            world.Wheel(w)->brakeTorque = torque;
    }
    void Steer(World& world, float degrees) const {
        world.Wheel(wheels[0])->steerAngle = degrees;
        world.Wheel(wheels[1])->steerAngle = degrees;
    }
    void Drive(World& world, float torque) const {
        world.Wheel(wheels[2])->motorTorque = torque;
        world.Wheel(wheels[3])->motorTorque = torque;
    }
    float Speed(const World& world) const { return glm::length(world.LinearVelocity(body)); }
};

inline TestCar MakeCar(World& world, Pose pose, bool continuous = false) {
    BodyDesc desc;
    desc.pose = pose;
    desc.mass = kCarMass;
    desc.centerOfMass = glm::vec3(0.0f);
    desc.colliders = {Collider::Box({0.9f, 0.3f, 2.1f})};
    desc.canSleep = false;
    desc.continuous = continuous;
    TestCar car;
    car.body = world.CreateBody(desc);
    const glm::vec3 mounts[4] = {{-kHalfTrack, kMountHeight, kHalfBase},
                                 {kHalfTrack, kMountHeight, kHalfBase},
                                 {-kHalfTrack, kMountHeight, -kHalfBase},
                                 {kHalfTrack, kMountHeight, -kHalfBase}};
    for (int i = 0; i < 4; ++i) {
        WheelSettings s;
        s.center = mounts[i];
        s.radius = kWheelRadius;
        s.suspensionDistance = kTravel;
        s.spring.spring = kSpring;
        car.wheels[i] = world.AddWheel(car.body, s);
    }
    world.ConfigureWheelSubsteps(car.body, 40.0f, 13, 8);
    return car;
}

/// The body's origin height at rest on flat ground at y = 0: each spring is
/// relaxed half way down its travel and carries a quarter of the weight.
inline float RestHeight() {
    const float compression = 0.5f * kTravel + kCarMass * kG / 4 / kSpring;
    return kWheelRadius + (kTravel - compression) - kMountHeight;
}

inline BodyId FlatGround(World& world, float halfSize = 500.0f) {
    BodyDesc ground;
    ground.type = BodyType::Static;
    ground.pose.position = {0, -1, 0};
    ground.colliders = {Collider::Box({halfSize, 1, halfSize})};
    return world.CreateBody(ground);
}

inline void RunFor(World& world, float seconds) {
    const int steps = int(std::lround(seconds / kStepSeconds));
    for (int i = 0; i < steps; ++i)
        world.Step();
}

inline bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine::physics::test
