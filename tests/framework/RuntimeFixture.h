/*
 * Gives each test a private temporary directory, a headless runtime with the engine, framework and
 * vehicle types registered, and a preferences store inside that directory. SetUp builds these in
 * order, a test then advances time with Run and reaches objects through World, and TearDown takes
 * everything apart again. Statics are reset at both ends, so state left by one test does not reach
 * the next.
 */
#pragma once
// A headless run of the real engine for tests that need its systems (sound,
// drawing, the interface): every frame is 1/60 s on every clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"
#include "framework/Register.h"
#include "vehicle/Register.h"

namespace framework_test {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test has slashes in its names, so its directory is nested below the
        // temporary one.
        dir = std::filesystem::temp_directory_path() /
              (std::string("skarvel-framework-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "profile");
        engine::RuntimeOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        runtime = std::make_unique<engine::Runtime>(options);
        engine::RegisterEngineTypes();
        engine::AddEngineSystems(*runtime);
        RegisterFrameworkTypes();
        Tovr::RegisterVehicleTypes();  // the units setting reaches the vehicle settings
        engine::Resources::SetRoots({dir, SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(dir / "profile" / "prefs.db"));
    }
    void TearDown() override {
        // The runtime goes first, while the statics, the preferences and the directory it worked
        // with still exist.
        runtime.reset();
        engine::ResetStatics();
        engine::PlayerPrefs::Install(nullptr);
        std::filesystem::remove_all(dir);
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = dir / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.2 s gives 12.5, cut to 12 frames.
        for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i)
            runtime->RunFrame();
    }
    engine::World& World() { return runtime->GetWorld(); }

    // SetUp reads these when it builds the runtime, so a derived fixture must assign them before
    // calling it.
    int width = 1280, height = 720;
    std::unique_ptr<engine::Runtime> runtime;
    std::filesystem::path dir;
};

}  // namespace framework_test
