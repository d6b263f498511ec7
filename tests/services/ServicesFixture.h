#pragma once
// A fresh application for each test: global state reset, one world, a
// profile folder of its own, and frames advanced by hand.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "services/ServiceHooks.h"

namespace services::testing {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Time::Reset();
        engine::World::SetCurrent(&world);
        engine::Resources::SetRoots({});
        profile = std::filesystem::temp_directory_path() /
                  ("skarvel-services-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        Hooks().profileFolder = profile;
    }
    void TearDown() override {
        for (engine::Object* object : world.RootObjects())
            world.DestroyImmediate(object);
        engine::ResetStatics();
        engine::World::SetCurrent(nullptr);
        std::filesystem::remove_all(profile);
    }

    /// One frame of `seconds` on the real clock; the game clock follows the time scale.
    void Frame(float seconds = 1.0f / 60) {
        engine::Time::frameCount++;
        engine::Time::unscaledDeltaTime = seconds;
        engine::Time::deltaTime = seconds * engine::Time::timeScale;
        engine::Time::unscaledTime += seconds;
        engine::Time::time += engine::Time::deltaTime;
        world.Update();
        world.LateUpdate();
        world.EndFrame();
        ++frames;
    }

    /// Frames for `seconds` of real clock.
    void Run(float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds - step * 0.5f; t += step)
            Frame(step);
    }

    /// Frames until `done` holds, sleeping a little between them so that a
    /// server on another thread can answer; false after `wallSeconds`.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 20, float step = 0.1f) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame(step);
        }
        return true;
    }

    engine::World world;
    std::filesystem::path profile;
    int frames = 0;
};

}  // namespace services::testing
