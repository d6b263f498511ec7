/*
 * Runs the engine's Runtime without a display and checks the safe area of the phone profile, the
 * timing of physics steps and the visibility found for the camera. Each test gets its runtime from
 * Headless, which resets the statics, opens the runtime and adds the engine systems. The values
 * are read after RunFrame, because the frame works them out.
 */
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/ui/Screen.h"

namespace {

// Takes at least this long over each physics step.
class SlowStep : public engine::Component {
public:
    static constexpr double kMillis = 2.0;
    void FixedUpdate() override {
        // Spinning on the steady clock guarantees the minimum duration, which the timing test uses
        // as its lower bound.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kMillis);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
};

std::unique_ptr<engine::Runtime> Headless(bool phone, int width, int height) {
    engine::ResetStatics();
    engine::RuntimeOptions options;
    options.headless = true;
    options.phone = phone;
    options.width = width;
    options.height = height;
    auto runtime = std::make_unique<engine::Runtime>(options);
    // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
    // returns one.
    EXPECT_TRUE(runtime->Open());
    engine::AddEngineSystems(*runtime);
    return runtime;
}

TEST(RuntimeTest, PhoneProfileKeepsTheInterfaceClearOfTheCutOutAndHomeBar) {
    struct Case {
        bool phone;
        int width, height;
        engine::SafeAreaInsets expected;
    };
    // The insets are left, top, right and bottom in pixels. The phone values are twice the points:
    // 94 is 47 points, 42 is 21 and 68 is 34.
    const Case cases[] = {
        {false, 1280, 720, {0, 0, 0, 0}},
        {true, 1688, 780, {94, 0, 94, 42}},  // a phone sideways, at twice its points
        {true, 780, 1688, {0, 94, 0, 68}},   // and upright
    };
    for (const Case& c : cases) {
        auto runtime = Headless(c.phone, c.width, c.height);
        runtime->RunFrame();
        const engine::SafeAreaInsets got = runtime->SafeArea();
        EXPECT_EQ(got.left, c.expected.left) << c.width << "x" << c.height;
        EXPECT_EQ(got.top, c.expected.top) << c.width << "x" << c.height;
        EXPECT_EQ(got.right, c.expected.right) << c.width << "x" << c.height;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.width << "x" << c.height;
        // The canvases lay themselves out inside it.
        const engine::ui::Rect safe = engine::ui::Screen::SafeArea();
        // Screen space has y growing upwards, so the bottom inset becomes min.y and the top one is
        // taken from the height. Sideways this gives x from 94 to 1594 and y from 42 to 780.
        EXPECT_FLOAT_EQ(safe.min.x, float(c.expected.left));
        EXPECT_FLOAT_EQ(safe.min.y, float(c.expected.bottom));
        EXPECT_FLOAT_EQ(safe.max.x, float(c.width - c.expected.right));
        EXPECT_FLOAT_EQ(safe.max.y, float(c.height - c.expected.top));
    }
}

TEST(RuntimeTest, PhysicsTimeIsPerStepWhateverTheFrameRate) {
    auto runtime = Headless(false, 640, 360);
    runtime->GetWorld().CreateObject("Slow")->AddComponent<SlowStep>();
    for (int i = 0; i < 60; ++i)
        runtime->RunFrame();
    const engine::FrameStats stats = runtime->TakeStats();
    EXPECT_EQ(stats.count, 60);
    // Sixty frames make one second, and 1 / 0.02 is 50 steps. The tolerance allows for a step that
    // falls just to either side of the last frame.
    EXPECT_NEAR(double(stats.steps), 50.0, 1.0);  // 0.02 s steps in frames of 1/60 s
    // An average over frames would come to about 2 * 50 / 60 = 1.67 ms and fail, so this holds
    // only if the time is divided by the steps.
    EXPECT_GE(stats.physicsMs, SlowStep::kMillis);
    EXPECT_GE(stats.worstMs, SlowStep::kMillis);
}

TEST(RuntimeTest, HeadlessFramesThatDrawNothingStillFindWhatTheCameraSees) {
    auto runtime = Headless(false, 640, 360);
    engine::World& world = runtime->GetWorld();
    engine::Object* eye = world.CreateObject("Camera");
    eye->AddComponent<engine::Camera>();
    auto box = std::make_shared<engine::Mesh>(engine::MakeBox({1, 1, 1}));
    auto place = [&](const char* name, glm::vec3 at) {
        engine::Object* object = world.CreateObject(name);
        object->transform.localPosition = at;
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(box);
        return renderer;
    };
    engine::MeshRenderer* ahead = place("Ahead", {0, 0, 10});
    engine::MeshRenderer* behind = place("Behind", {0, 0, -10});
    runtime->RunFrame();
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
    // An unturned camera looks along +z. Half a turn about y makes it face -z, so the two boxes
    // swap places in the next frame.
    eye->transform.localRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    runtime->RunFrame();
    EXPECT_FALSE(ahead->IsVisible());
    EXPECT_TRUE(behind->IsVisible());
}

}  // namespace
