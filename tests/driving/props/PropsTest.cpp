/*
 * Checks moving and breakable scenery and brake flares in a small world built by hand. Cases
 * create their objects, let Run take them through their first frames, then act and compare. The
 * shuttle cases go on with Steps, since positions along the way depend on an exact number of fixed
 * steps.
 */
#include <gtest/gtest.h>

#include "driving/props/DestroyableObject.h"
#include "driving/props/LensFlareFading.h"
#include "driving/props/MoveRB.h"
#include "engine/scene/render/Camera.h"
#include "tests/driving/DrivingFixture.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"
#include "vehicle/lighting/CarLighting.h"

namespace {

using PropsTest = DrivingFixture;

// Calls neither Update nor LateUpdate. The clock moves before the step, so code that reads
// fixedTime inside it sees the new time.
void Steps(engine::World& world, int n) {
    for (int i = 0; i < n; ++i) {
        engine::Time::fixedTime += engine::Time::kFixedDeltaTime;
        world.FixedStep();
    }
}

TEST_F(PropsTest, AShuttleGoesToAndFroAtItsSpeed) {
    engine::Object* parent = world.CreateObject("Parent");
    parent->transform.SetPosition({10, 0, 0});
    engine::Object* object = world.CreateObject("Gate", parent);
    auto* move = object->AddComponent<MoveRB>();
    move->StartPosition = {0, 0, 0};
    move->EndPosition = {0, 0, 2};
    move->Speed = 10;
    Run(0.1f);
    // The end is given in the parent's space: (0, 0, 2) under a parent at (10, 0, 0) is (10, 0, 2)
    // in the world.
    EXPECT_EQ(move->GlobalEndPosition, glm::vec3(10, 0, 2));
    Steps(world, 5);  // 0.2 m a step: there after ten steps
    EXPECT_NEAR(object->transform.Position().z, 1.0f, 1e-4f);
    // Eleven steps in all: ten cover the 2 m and the eleventh comes back 0.2 m.
    Steps(world, 6);
    EXPECT_NEAR(object->transform.Position().z, 1.8f, 1e-4f);  // turned back at the end
}

TEST_F(PropsTest, AShuttleWithOnePointStaysPut) {
    auto* move = world.CreateObject("Still")->AddComponent<MoveRB>();
    move->StartPosition = move->EndPosition = {3, 1, 4};
    Run(0.1f);
    Steps(world, 20);
    EXPECT_EQ(move->GetTransform().Position(), glm::vec3(3, 1, 4));
}

TEST_F(PropsTest, ABrokenPropGoesLaterUnlessItIsMeantToStay) {
    for (bool canGo : {true, false}) {
        // Made inactive so that its fields are set before it wakes, as content does.
        engine::Object* prop = world.CreateObject(canGo ? "Goes" : "Stays");
        prop->SetActive(false);
        engine::Object* whole = world.CreateObject("Whole", prop);
        engine::Object* broken = world.CreateObject("Broken", prop);
        auto* destroyable = prop->AddComponent<DestroyableObject>();
        destroyable->_wholeObject = whole;
        destroyable->_destroyedObject = broken;
        destroyable->_canBeDestroyed = canGo;
        prop->SetActive(true);
        Run(0.1f);
        EXPECT_FALSE(broken->ActiveSelf());
        destroyable->Destroy();
        EXPECT_TRUE(destroyable->Destroyed());
        EXPECT_FALSE(whole->ActiveSelf());
        EXPECT_TRUE(broken->ActiveSelf());
        // The handle turns false once its object is destroyed, so the prop can be checked after
        // the wait without using a dangling pointer.
        engine::Handle<engine::Object> handle(prop);
        Run(10.5f, 0.5f);
        EXPECT_EQ(bool(handle), !canGo);
    }
}

// A braking car's flares shine by how deep in front of the camera they stand;
// a car behind the camera keeps what it had, and the player's own car has none.
TEST_F(PropsTest, BrakeFlaresFadeWithTheirDepthInFrontOfTheCamera) {
    Tovr::RegisterVehicleTypes();
    engine::Object* eye = world.CreateObject("Eye");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    const glm::quat ahead(1, 0, 0, 0);
    engine::Object* bot = engine::Resources::Instantiate("Cars/Car_3", {0, 0.5f, 40}, ahead);
    engine::Object* mine = engine::Resources::Instantiate("Cars/Car_3", {10, 0.5f, 40}, ahead);
    ASSERT_TRUE(bot && mine);
    mine->GetComponent<Tovr::VehicleController>()->IsMyCar = true;
    Run(0.1f);
    EXPECT_EQ(mine->GetComponent<LensFlareFading>(), nullptr);
    auto* fading = bot->GetComponent<LensFlareFading>();
    ASSERT_NE(fading, nullptr);
    ASSERT_FALSE(fading->_flares.empty());

    auto* car = bot->GetComponent<Tovr::CarController>();
    // The camera was left at the origin looking along z, so a flare's world z is its depth.
    auto brightnessAt = [&](float z) {
        bot->transform.SetPosition({0, 0.5f, z});
        car->CurrentBrake = 1;
        Run(0.1f);
        EXPECT_TRUE(fading->_carLighting->InBrake());
        const float depth = fading->_flares[0]->GetTransform().Position().z;
        for (const auto& flare : fading->_flares)
            EXPECT_NEAR(flare->brightness, LensFlareFading::VALUE / depth, 1e-4f);
        return fading->_flares[0]->brightness;
    };
    // The calls run left to right, so the car ends at 10 m and near is the value that must survive
    // below. Depths of about 60 and 10 give a ratio near 6; the factor 4 leaves room for the
    // flares' offset from the car's origin.
    const float far = brightnessAt(60), near = brightnessAt(10);
    EXPECT_GT(near, far * 4);
    bot->transform.SetPosition({0, 0.5f, -30});  // behind the camera
    Run(0.1f);
    EXPECT_FLOAT_EQ(fading->_flares[0]->brightness, near);
}

}  // namespace
