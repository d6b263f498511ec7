/*
 * Steps a small world by hand, so that tests decide exactly how much time passes. A frame sets the
 * clock, runs the physics step and its callbacks, then the update, late update and end-of-frame
 * passes in that order. Statics are cleared before and after a test, so nothing carries over
 * through them.
 */
#pragma once
// A world with physics for the control tests, stepped a frame at a time with
// one physics step per frame unless told otherwise.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::World::SetCurrent(&world);
        physics = std::make_unique<engine::PhysicsSystem>(world);
    }
    void TearDown() override {
        // Objects go while the physics system still exists; that system in turn goes before the
        // world it was built on.
        for (engine::Object* root : world.RootObjects())
            world.DestroyImmediate(root);
        physics.reset();
        engine::ResetStatics();
    }

    /// One frame of `dt` seconds, with a physics step when `step` is set.
    void Frame(float dt = engine::Time::kFixedDeltaTime, bool step = true) {
        engine::Time::frameCount++;
        engine::Time::deltaTime = dt;
        engine::Time::unscaledDeltaTime = dt;
        if (step) {
            // Fixed-step code sees the fixed step as its delta, whatever the frame's length; the
            // frame's own delta is put back before the updates. A frame of 0.1 s thus still moves
            // physics by a single fixed step.
            engine::Time::deltaTime = engine::Time::kFixedDeltaTime;
            world.FixedStep();
            physics->AfterPhysics();
            engine::Time::fixedTime += engine::Time::kFixedDeltaTime;
            engine::Time::deltaTime = dt;
        }
        engine::Time::time += dt;
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    void Frames(int count, float dt = engine::Time::kFixedDeltaTime) {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }

    engine::Object* Box(const char* name, glm::vec3 position, glm::vec3 size) {
        engine::Object* box = world.CreateObject(name);
        box->transform.localPosition = position;
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->Size = size;
        // Needed after the size is set, so that the shape matches it.
        collider->Rebuild();
        return box;
    }

    engine::World world;
    std::unique_ptr<engine::PhysicsSystem> physics;
};
