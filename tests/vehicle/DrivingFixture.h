#pragma once
// The shipped cars on the proving ground, with the shipped catalogue and a
// scripted driver: spawn one, drive it by the pedals and the wheel, and read
// where it went. The driving checks of every car build on it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "driving/Register.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/physics/Rigidbody.h"
#include "framework/settings/quality/QualityEffectsController.h"
#include "garage/Garage.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"
#include "vehicle/proving/ProvingGround.h"

class DrivingFixture {
protected:
    void SetUpGround() {
        engine::ResetStatics();
        engine::RegisterEngineTypes();
        Tovr::RegisterVehicleTypes();
        RegisterDrivingTypes();  // the car templates carry the city's brake-flare fading
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
        SetQuality(Quality::QualityLevel::High);
        engine::World::SetCurrent(&world);
        ground = std::make_unique<Tovr::ProvingGround>(world);
    }
    void TearDownGround() {
        ground.reset();
        engine::World::SetCurrent(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        engine::ResetStatics();
    }

    /// Car `id`, standing at the point facing the yaw, settled on its springs.
    Tovr::CarController* Spawn(int id, glm::vec3 at, float yaw = 0.0f) {
        Garage::AddCar(id);
        Garage::SelectCar(id);
        car = ground->SpawnCar("Cars/Car_" + std::to_string(id), at, yaw);
        if (car) {
            car->CarControl = &driver;
            car->EnableESP(true);
            ground->Run(1.0f);
        }
        return car;
    }
    glm::vec3 Position() const { return car->RB()->Position(); }
    float Speed() const { return glm::length(car->RB()->Velocity()); }
    bool Upright() const { return car->GetTransform().Up().y > 0.5f; }
    /// Steers the car along x = lineX towards +Z.
    void KeepLine(float lineX) {
        glm::vec3 forward = car->GetTransform().Forward();
        const float heading = glm::degrees(std::atan2(forward.x, forward.z));
        driver.horizontal =
            glm::clamp(-0.25f * (Position().x - lineX) - 0.08f * heading, -1.0f, 1.0f);
    }
    /// Holds a speed with the pedals.
    void KeepSpeed(float metresPerSecond) {
        const float error = metresPerSecond - Speed();
        driver.acceleration = glm::clamp(0.4f * error + 0.3f, 0.0f, 1.0f);
        driver.brakeReverse = error < -2.0f ? 0.4f : 0.0f;
    }
    void Step() { ground->Step(); }
    using Quality = OptionSettings::Quality::QualityEffectsController;
    static void SetQuality(Quality::QualityLevel level) { Quality::SetCurrentQualityLevel(level); }

    engine::World world;
    std::unique_ptr<Tovr::ProvingGround> ground;
    Tovr::CarControlValues driver;
    Tovr::CarController* car = nullptr;
};

/// Every car of the line-up.
inline const std::vector<int> kCarIds{3, 1, 2, 5, 6, 4, 7, 8};
