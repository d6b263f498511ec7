#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "DriverFixture.h"
#include "control/camera/CameraController.h"
#include "control/rig/PlayerController.h"
#include "driving/race/RaceController.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/PhysicsSystem.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/Camera.h"
#include "framework/Register.h"

namespace {

using namespace Tovr;

// Holds a steady speed on a straight: throttle from a simple speed loop.
class Cruise : public CarControlValues {
public:
    CarController* car = nullptr;
    float metresPerSecond = 22.0f;
    void Update() {
        if (!car) return;
        const float error = metresPerSecond - car->CurrentSpeed;
        acceleration = std::clamp(error * 0.5f, 0.0f, 1.0f);
        brakeReverse = std::clamp(-error * 0.5f, 0.0f, 1.0f);
    }
};

// The player rig on a car, run frame by frame as the game loop does: physics
// steps of 0.02 s as game time accrues, poses interpolated in between.
class ChaseCameraTest : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        RegisterFrameworkTypes();
        car = Spawn(CatalogueCars().front(), {0, 0.2f, -400});
        rig = engine::Resources::Instantiate("Player/PlayerRig");
        ASSERT_NE(rig, nullptr);
        camera = rig->GetComponentInChildren<CameraController>();
        ASSERT_NE(camera, nullptr);
        rig->GetComponent<PlayerController>()->Initialize(car);
    }
    void Frame(float dt) {
        using engine::Time;
        Time::frameCount++;
        Time::deltaTime = Time::unscaledDeltaTime = dt;
        Time::time += dt;
        accumulator += dt;
        while (accumulator >= Time::kFixedDeltaTime) {
            cruise.Update();
            Time::inFixedStep = true;
            Time::deltaTime = Time::kFixedDeltaTime;
            world.FixedStep();
            Time::fixedTime += Time::kFixedDeltaTime;
            accumulator -= Time::kFixedDeltaTime;
        }
        Time::inFixedStep = false;
        Time::deltaTime = dt;
        Time::interpolation = accumulator / Time::kFixedDeltaTime;
        engine::PhysicsSystem::Get()->AfterPhysics();
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    static glm::vec2 OnScreen(glm::vec3 point) {
        glm::vec2 screen{0};
        engine::Camera::Main()->WorldToScreen(point, 1280, 720, screen);
        return screen;
    }
    glm::vec2 CarOnScreen() {
        return OnScreen(car->GetTransform().TransformPoint(car->Bounds.center));
    }

    CarController* car = nullptr;
    engine::Object* rig = nullptr;
    CameraController* camera = nullptr;
    Cruise cruise;
    float accumulator = 0;
};

TEST_F(ChaseCameraTest, CarHoldsStillOnScreenAtSteadySpeedAtEveryFrameRate) {
    cruise.car = car;
    car->CarControl = &cruise;
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        const float dt = 1.0f / fps;
        for (int i = 0; i < int(8 * fps); ++i)
            Frame(dt);  // up to speed, the view settled
        // A post beside the road ahead: it must sweep past smoothly, not in steps.
        // Smooth motion has a third difference near 0; a stepped one does not.
        const glm::vec3 post = car->GetTransform().Position() + glm::vec3(12, 0, 60);
        glm::vec2 before = CarOnScreen(), now = before;
        glm::vec2 p0 = OnScreen(post), p1 = p0, p2 = p0;
        int frames = 0;
        float worst = 0, drift = 0, postWorst = 0;
        const glm::vec2 start = now;
        for (int i = 0; i < int(1.5f * fps); ++i) {
            Frame(dt);
            const glm::vec2 next = CarOnScreen(), p3 = OnScreen(post);
            worst = std::max(worst, glm::length(next - 2.0f * now + before));
            if (++frames > 3)
                postWorst = std::max(postWorst, glm::length(p3 - 3.0f * p2 + 3.0f * p1 - p0));
            drift = std::max(drift, glm::length(next - start));
            before = now, now = next, p0 = p1, p1 = p2, p2 = p3;
        }
        std::printf(
            "%3.0f fps at %.0f km/h: frame-to-frame jerk on screen (1280x720) of the car "
            "%.3f px, of a roadside post %.3f px; the car drifts %.2f px in 1.5 s\n",
            fps, car->CurrentSpeed * 3.6f, worst, postWorst, drift);
        EXPECT_LT(worst, 0.5f) << fps;
        EXPECT_LT(postWorst, 0.5f) << fps;
        EXPECT_LT(drift, 4.0f) << fps;
    }
}

TEST_F(ChaseCameraTest, PresetsCycleAreStoredAndAStoredIndexBeyondTheListIsTheFirst) {
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60);
    EXPECT_EQ(camera->ActivePresetIndex(), 0);
    camera->SetNextCamera();
    EXPECT_EQ(camera->ActivePresetIndex(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraIndex0", -1), 1);
    camera->SetNextCamera();
    camera->SetNextCamera();  // the cockpit: this car has no cabin point, so on to the first
    EXPECT_EQ(camera->ActivePresetIndex(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CameraIndex0", -1), 0);

    // A later drive with a stored choice the list no longer has.
    engine::PlayerPrefs::SetInt("CameraIndex0", 9);
    world.DestroyImmediate(rig);
    rig = engine::Resources::Instantiate("Player/PlayerRig");
    rig->GetComponent<PlayerController>()->Initialize(car);
    camera = rig->GetComponentInChildren<CameraController>();
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60);
    EXPECT_EQ(camera->ActivePresetIndex(), 0);
}

TEST_F(ChaseCameraTest, ViewFollowsTheSlideAndLooksBackInReverse) {
    struct Case {
        float slide;  // degrees between heading and velocity
        float yaw;
    };
    for (int i = 0; i < 60; ++i)
        Frame(1.0f / 60);  // standing on its wheels
    for (const Case& c : {Case{30, 15}, Case{135, 101.25f}, Case{-30, -15}}) {
        car->CarControl = nullptr;
        const glm::quat heading = car->GetTransform().Rotation();
        const glm::vec3 along =
            heading * engine::QuatFromEuler({0, c.slide, 0}) * glm::vec3(0, 0, 1);
        car->RB()->SetVelocity(along * 15.0f);
        Frame(0.02f);
        EXPECT_NEAR(camera->YawTarget(), c.yaw, 1.5f) << c.slide;
    }
}

TEST_F(ChaseCameraTest, BackedAgainstAWallTheCameraStaysOnTheCarsSide) {
    // A thick wall a few metres behind the car; the car backs into it and
    // stands there, so the view swings back behind the car, into the wall's way.
    const float from = car->GetTransform().Position().z;
    const float face = from - car->Bounds.extents.z - 4.0f;
    engine::Object* wall = world.CreateObject("Wall");
    wall->transform.localPosition = {0, 3, face - 1.5f};
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->Size = {24, 6, 3};
    box->Rebuild();
    CarControlValues reverse;
    cruise.car = nullptr;
    car->CarControl = &reverse;
    reverse.brakeReverse = 0.6f;
    float nearest = 1e9f, lowest = 1e9f, pressing = 0;
    for (int i = 0; i < 10 * 60; ++i) {
        if (i == 6 * 60) reverse.brakeReverse = 0;  // against the wall: stand still
        Frame(1.0f / 60);
        if (i < 6 * 60 && car->CurrentGear() < 0 && car->CurrentSpeed < 0.2f && i > 60)
            pressing += 1.0f / 60;
        if (i < 10) continue;  // the rig takes its place behind the car first
        const glm::vec3 eye = engine::Camera::Main()->GetTransform().Position();
        if (eye.y < 6) nearest = std::min(nearest, eye.z - face);
        lowest = std::min(lowest, eye.y);
    }
    const float backed = from - car->GetTransform().Position().z;
    std::printf(
        "backed against a wall: %.1f m back into it, pressed against it %.1f s, the camera at "
        "least %.2f m in front of it\n",
        backed, pressing, nearest);
    EXPECT_GT(backed, 2.0f);    // the car did reach the wall
    EXPECT_GT(pressing, 1.0f);  // and pushed against it
    EXPECT_GT(nearest, 0.1f);   // the near plane stays on this side
    EXPECT_GT(lowest, 0.0f);
}

TEST_F(ChaseCameraTest, ATrafficBusStandingBehindKeepsTheCameraInFrontOfIt) {
    // The spawn's case: a bus stands with its nose a few metres behind the
    // car, where the chase view would otherwise sit inside its body.
    const float nose = car->GetTransform().Position().z - 2.8f;
    engine::Object* bus = engine::Resources::Instantiate("Traffic/Cars/Bus", {0, 0.2f, nose - 5.5f},
                                                         glm::quat(1, 0, 0, 0));
    ASSERT_NE(bus, nullptr);
    float nearest = 1e9f;
    for (int i = 0; i < 3 * 60; ++i) {
        Frame(1.0f / 60);
        if (i < 3) continue;  // the rig takes its place behind the car first
        const glm::vec3 eye = engine::Camera::Main()->GetTransform().Position();
        if (std::abs(eye.x) < 1.25f) nearest = std::min(nearest, eye.z - nose);
    }
    std::printf("a bus 2.8 m behind the car: the camera at least %.2f m in front of it\n", nearest);
    EXPECT_GT(nearest, 0.1f);  // the near plane stays clear of its nose
}

TEST_F(ChaseCameraTest, APreparedRaceHoldsTheAutomaticTurningForASecond) {
    struct StillRace : Race::RaceController {
        glm::vec3 MyOffset() const override { return glm::vec3(0.0f); }
    } race;
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60);
    EXPECT_FALSE(camera->CameraWasRotatedManually());
    Race::RaceController::Events().OnPrepare(race);
    EXPECT_TRUE(camera->CameraWasRotatedManually());
    for (int i = 0; i < 55; ++i)
        Frame(1.0f / 60);
    EXPECT_TRUE(camera->CameraWasRotatedManually());
    for (int i = 0; i < 10; ++i)
        Frame(1.0f / 60);
    EXPECT_FALSE(camera->CameraWasRotatedManually());
}

}  // namespace
