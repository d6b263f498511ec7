/*
 * Builds and tears down the shared scene for race and checkpoint tests, and gives them a clock
 * they turn themselves. SetUp prepares the global state and physics before BuildScene loads
 * content and fills the pointers the tests use. Tests then add checkpoints with Add or MakeRace,
 * advance time with Run, and pass points with Enter instead of driving. The scene's objects belong
 * to the world; the raw pointers here only refer to them and end with TearDown.
 */
#pragma once
// A driving scene cut down to what races and checkpoints touch: the player's
// car on a flat floor, the fader, the race panel with its countdown, the
// checkpoint panels, the two race windows and a checkpoint owner. Frames are
// advanced by hand with a physics step each.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/Register.h"
#include "driving/Register.h"
#include "driving/checkpoints/CheckPointManager.h"
#include "driving/checkpoints/RaceStart.h"
#include "driving/checkpoints/RaceWayPoint.h"
#include "driving/race/RaceMember.h"
#include "driving/ui/CheckPointGUIController.h"
#include "driving/ui/DoubleReward.h"
#include "driving/ui/Reward.h"
#include "driving/ui/SpeedFail.h"
#include "driving/ui/StartRace.h"
#include "driving/ui/WatchAd.h"
#include "driving/ui/race/Countdown.h"
#include "driving/ui/race/Progress.h"
#include "driving/ui/race/RaceGUI.h"
#include "driving/ui/race/RaceTurn.h"
#include "driving/ui/windows/RaceWindows.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "framework/Register.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"

class RaceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::Time::Reset();
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        Tovr::RegisterVehicleTypes();
        Tovr::RegisterControlTypes();
        RegisterDrivingTypes();
        // The current world and the content roots are set before BuildScene, which instantiates
        // content through static calls that take no world.
        engine::World::SetCurrent(&world);
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        physics = std::make_unique<engine::PhysicsSystem>(world);
        BuildScene();
    }
    void TearDown() override {
        // Objects go first, while the physics system and the current world still exist for their
        // clean-up.
        for (engine::Object* object : world.RootObjects())
            world.DestroyImmediate(object);
        physics.reset();
        engine::ResetStatics();
        engine::World::SetCurrent(nullptr);
    }

    // One frame: physics, then Update, then LateUpdate. At a time scale of 0 the physics step is
    // skipped and deltaTime is 0, but updates still run and unscaled time still grows, so windows
    // can be tested during a pause. The physics step has its fixed length whatever step is passed.
    void Frame(float step = engine::Time::kFixedDeltaTime) {
        engine::Time::frameCount++;
        engine::Time::unscaledDeltaTime = step;
        engine::Time::deltaTime = step * engine::Time::timeScale;
        engine::Time::unscaledTime += step;
        if (engine::Time::timeScale > 0) {
            world.FixedStep();
            physics->AfterPhysics();
            engine::Time::fixedTime += engine::Time::kFixedDeltaTime;
        }
        engine::Time::time += engine::Time::deltaTime;
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    void Run(float seconds) {
        // The 0.01 s taken off is half a step and absorbs rounding in the sum: 0.1 s gives five
        // frames of 0.02 s, not a sixth. The count ignores the time scale, so Run also ends while
        // the game is paused.
        for (float t = 0; t < seconds - 0.01f; t += engine::Time::kFixedDeltaTime)
            Frame();
    }

    // The object is active when the component is added, so fields set on the result come after
    // that. Where a component must wake with its fields set, create the object inactive instead.
    template <class T>
    T* Add(const std::string& name, engine::Object* parent = nullptr) {
        return world.CreateObject(name, parent)->AddComponent<T>();
    }

    void BuildScene() {
        engine::Object* floor = world.CreateObject("Floor");
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0.
        floor->transform.localPosition = {0, -0.5f, 0};
        auto* ground = floor->AddComponent<engine::BoxCollider>();
        ground->Size = {2000, 1, 2000};
        ground->Rebuild();

        engine::Object* carObject =
            engine::Resources::Instantiate("Cars/Car_3", {0, 0.5f, -200}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(carObject);
        car = carObject->GetComponent<Tovr::CarController>();
        car->IsMyCar = true;
        carObject->AddComponent<Race::RaceMember>()->Initialize(car, Race::RaceMember::MY_ID);

        engine::Resources::Instantiate("UI/Fader");
        engine::Resources::Instantiate("UI/Race/RaceHud");
        engine::Resources::Instantiate("UI/Race/RaceWindows");
        // The true also finds inactive objects, which matters for panels and windows that are
        // hidden at first.
        gui = world.FindObjectOfType<RaceGUI>(true);
        countdown = world.FindObjectOfType<Countdown>(true);
        panels = world.FindObjectOfType<CheckPoints::GUI::CheckPointGUIController>(true);
        question = world.FindObjectOfType<RestartQuestionWindow>(true);
        // A failed assertion leaves only this function, but SetUp does nothing after it and the
        // test body is then not run.
        ASSERT_TRUE(gui && countdown && panels && question);
        manager = Add<CheckPoints::CheckPointManager>("CheckPoints");
    }

    /// A straight route of `count` points 50 m apart, north from (0, 0, 0).
    template <class Start>
    Start* MakeRace(const std::string& name, int id, int count, int laps = 1) {
        engine::Object* root = world.CreateObject(name);
        root->transform.localPosition = {0, 0, 0};
        auto* start = root->AddComponent<Start>();
        start->_id = id;
        start->_raceData._laps = laps;
        start->_raceData._reward = 500;
        for (int i = 0; i < count; ++i) {
            auto* point = Add<CheckPoints::RaceWayPoint>(name + "_P" + std::to_string(i));
            // The first point lies 50 m from the start, not on it: three points stand at z = 50,
            // 100 and 150.
            point->GetObject().transform.localPosition = {0, 0, 50.0f * float(i + 1)};
            start->_raceData._points.push_back(point);
            // Points begin hidden, and the race lights them as it goes. They are not children of
            // the start, so hiding one does not hide the other.
            point->GetObject().SetActive(false);
        }
        manager->_checkPoints.push_back(start);
        return start;
    }

    // Passes a point without moving a car. The index counts from 0 and must be below the race's
    // point count; member 0 is the player, and bots count from 1.
    void Enter(CheckPoints::RaceStart& race, int index, int member = 0) {
        race.GetRaceData().Points()[size_t(index)]->Enter(member);
    }

    engine::World world;
    // Declared after the world it refers to, so it is destroyed before it even if TearDown has not
    // reset it.
    std::unique_ptr<engine::PhysicsSystem> physics;
    Tovr::CarController* car = nullptr;
    RaceGUI* gui = nullptr;
    Countdown* countdown = nullptr;
    CheckPoints::GUI::CheckPointGUIController* panels = nullptr;
    RestartQuestionWindow* question = nullptr;
    CheckPoints::CheckPointManager* manager = nullptr;
};
