#pragma once
// A fresh application for each test: global state reset, one world, content
// from a scratch folder the test fills, and frames advanced by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "framework/Register.h"
#include "vehicle/Register.h"

namespace framework_test {

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
        engine::World::SetCurrent(world.get());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("skarvel-framework-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoots({dir});
        RegisterFrameworkTypes();
        Tovr::RegisterVehicleTypes();  // the units setting reaches the vehicle settings
        OpenPrefs();
    }
    /// Opens the profile's store afresh, as a restarted app does.
    void OpenPrefs() {
        engine::PlayerPrefs::Install(nullptr);
        std::filesystem::create_directories(dir / "profile");
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(dir / "profile" / "prefs.db"));
    }
    void TearDown() override {
        engine::ResetStatics();
        engine::PlayerPrefs::Install(nullptr);
        world.reset();
        engine::World::SetCurrent(nullptr);
        std::filesystem::remove_all(dir);
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = dir / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// One frame of `dt` real seconds, scaled by the time scale for game time.
    void Frame(float dt = 1.0f / 60) {
        engine::Time::frameCount++;
        engine::Time::unscaledDeltaTime = dt;
        engine::Time::deltaTime = dt * engine::Time::timeScale;
        engine::Time::time += engine::Time::deltaTime;
        engine::Time::unscaledTime += dt;
        world->Update();
        world->LateUpdate();
        world->EndFrame();
        engine::SceneManager::Process(*world);
    }
    void Run(float seconds, float dt = 1.0f / 60) {
        for (int i = 0, n = int(seconds / dt + 0.5f); i < n; ++i)
            Frame(dt);
    }

    std::unique_ptr<engine::World> world;
    std::filesystem::path dir;
};

}  // namespace framework_test
