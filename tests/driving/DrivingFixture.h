#pragma once
// A fresh world for each test of the driving scene, with the engine's and
// the driving types registered, and frames advanced by hand.

#include <gtest/gtest.h>

#include "driving/Register.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/EngineTypes.h"

class DrivingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Time::Reset();
        engine::RegisterEngineTypes();
        RegisterDrivingTypes();
        engine::World::SetCurrent(&world);
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
    }
    void TearDown() override {
        for (engine::Object* object : world.RootObjects())
            world.DestroyImmediate(object);
        engine::ResetStatics();
        engine::World::SetCurrent(nullptr);
    }
    /// Game time moves on by `seconds` in frames of `step`.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - step * 0.5f; t += step) {
            engine::Time::frameCount++;
            engine::Time::deltaTime = engine::Time::unscaledDeltaTime = step;
            engine::Time::time += step;
            engine::Time::unscaledTime += step;
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }

    engine::World world;
};
