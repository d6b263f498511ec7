#pragma once
// The first scene on a headless run of the real engine: every frame is 1/60 s
// on every clock. Test content (a stand-in for the scene that start-up opens,
// a build profile) goes in a folder searched before the game's content.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "control/Register.h"
#include "driving/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/System.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/Runtime.h"
#include "framework/Register.h"
#include "garage/Register.h"
#include "services/Register.h"
#include "services/ServiceHooks.h"
#include "services/ServiceSettings.h"
#include "startup/Register.h"
#include "startup/StartupController.h"
#include "vehicle/Register.h"

namespace startup::testing {

class StartupFixture : public ::testing::Test {
protected:
    static constexpr const char* kStandIn = "MainMenu";  // the scene opened after the last step

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("skarvel-startup-") + std::to_string(::getpid()) + "-" +
               info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "profile");
        Write(std::string("scenes/") + kStandIn + ".json", R"({"objects": [{"name": "StandIn"}]})");
        Restart();
    }
    /// A fresh application on the same folders: global state reset, a new
    /// runtime, the types registered again.
    virtual void Restart() {
        runtime.reset();
        engine::ResetStatics();
        engine::ResetLogCounters();
        engine::RuntimeOptions options;
        options.headless = true;
        options.profile = dir / "profile";
        runtime = std::make_unique<engine::Runtime>(options);
        engine::RegisterEngineTypes();
        engine::AddEngineSystems(*runtime);
        RegisterFrameworkTypes();
        Tovr::RegisterVehicleTypes();  // the services read the vehicle settings
        services::RegisterServiceTypes();
        RegisterStartupTypes();
        Tovr::RegisterControlTypes();
        RegisterDrivingTypes();
        RegisterGarageTypes();
        engine::SetProfileFolder(dir / "profile");
        services::Hooks().profileFolder = dir / "profile";
        engine::Resources::SetRoots({dir / "content", SKARVEL_CONTENT_DIR});
        engine::Resources::ClearCache();
        std::filesystem::remove(dir / "profile" / "prefs.db");
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(dir / "profile" / "prefs.db"));
        frames = 0, worstFrameSeconds = 0;
    }
    void TearDown() override {
        runtime.reset();
        engine::ResetStatics();
        engine::PlayerPrefs::Install(nullptr);
        std::filesystem::remove_all(dir);
    }

    /// A content file that takes the place of the game's.
    void Write(const std::string& path, const std::string& text) {
        auto file = dir / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void BuildProfile(const std::string& version, int configuration = 1) {
        Write("GameSettings.json", R"({"type": "GameSettings", "Store": 2, "Configuration": )" +
                                       std::to_string(configuration) +
                                       R"(, "_googlePlayStoreSettings": {"GameVersion": ")" +
                                       version + R"(", "BundleVersion": "7"}})");
    }

    void Open() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("FirstScene"));
        runtime->RunFrame();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "FirstScene");
    }
    StartupController* Controller() {
        return runtime->GetWorld().FindObjectOfType<StartupController>();
    }
    int Step() {
        auto* controller = Controller();
        return controller ? controller->CurrentStep() : -1;
    }
    bool InFirstScene() { return engine::SceneManager::ActiveSceneName() == "FirstScene"; }

    /// Frames until `done` holds, for at most `wallSeconds` of real time;
    /// a short sleep now and then lets a server on another thread answer.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 30) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        for (int i = 0; !done(); ++i) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrame();
        }
        return true;
    }
    /// Frames for `gameSeconds` of the headless clock.
    void Run(float gameSeconds) {
        for (int i = 0, n = int(gameSeconds * 60 + 0.5f); i < n; ++i)
            RunFrame();
    }
    void RunFrame() {
        auto start = std::chrono::steady_clock::now();
        runtime->RunFrame();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        worstFrameSeconds = std::max(worstFrameSeconds, took.count());
        ++frames;
    }

    std::unique_ptr<engine::Runtime> runtime;
    std::filesystem::path dir;
    int frames = 0;
    double worstFrameSeconds = 0;
};

}  // namespace startup::testing
