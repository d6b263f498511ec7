#pragma once
// Cars from the shipped templates on the vehicle proving ground, with the
// control types registered, for the driver, camera and input tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/Register.h"
#include "driving/Register.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/proving/ProvingGround.h"

class DriverFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
        engine::RegisterEngineTypes();
        Tovr::RegisterVehicleTypes();
        Tovr::RegisterControlTypes();
        RegisterDrivingTypes();  // the car templates carry the city's brake-flare fading
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        engine::World::SetCurrent(&world);
        ground = std::make_unique<Tovr::ProvingGround>(world);
    }
    void TearDown() override {
        ground.reset();
        engine::World::SetCurrent(nullptr);
        engine::PlayerPrefs::Install(nullptr);
        engine::ResetStatics();
    }

    /// The ids of the catalogue's cars that have a template.
    static std::vector<int> CatalogueCars() {
        std::vector<int> ids;
        for (const auto& car : CarDataNew::CarStorageNew::Instance().CarList())
            if (engine::Resources::LoadJson("Cars/Car_" + std::to_string(car.Id)))
                ids.push_back(car.Id);
        return ids;
    }
    Tovr::CarController* Spawn(int id, glm::vec3 position, float yaw = 0) {
        return ground->SpawnCar("Cars/Car_" + std::to_string(id), position, yaw);
    }
    /// Runs physics steps (one frame each) until `until` holds or the time is up.
    float Run(float seconds, const std::function<bool()>& until = {}) {
        return ground->Run(seconds, until);
    }

    engine::World world;
    std::unique_ptr<Tovr::ProvingGround> ground;
};
