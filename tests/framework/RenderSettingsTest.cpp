// The three drawing settings reach the renderer: each quality level changes
// what it draws with, the resolution setting shrinks the picture the world is
// drawn at, and the frame-rate lock paces the window.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RuntimeFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/Light.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/scene/render/RenderSystem.h"
#include "framework/settings/SettingsController.h"
#include "framework/settings/quality/SetupGameObjectQualityEffects.h"
#include "framework/utilities/Device.h"

namespace {

using namespace framework_test;
using Quality = OptionSettings::Quality::QualityEffectsController;

// Draws a small scene through the real runtime and compares what the renderer reports and the
// pixels it produces. The ground, the box and the slanted sun give the picture edges and a shadow,
// so a change in shadow or smoothing settings has something to show up on.
class RenderSettingsTest : public RuntimeFixture {
protected:
    void SetUp() override {
        // Set before the runtime starts, so that the video driver is chosen by then and no screen
        // is needed. The final 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RuntimeFixture::SetUp();
        Device::SetPlatform(DevicePlatform::Android);  // the resolution setting is the phones'
        engine::Object* eye = World().CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->transform.SetPosition({0, 6, -14});
        eye->transform.SetEulerAngles({20, 0, 0});
        eye->AddComponent<engine::Camera>();
        sun = World().CreateObject("Sun");
        sun->transform.SetEulerAngles({40, -60, 0});
        sun->AddComponent<engine::Light>()->Type = engine::Light::Kind::Directional;
        AddMesh("Ground", engine::MakePlane(60, 60, 4), {0, 0, 0});
        AddMesh("Box", engine::MakeBox({2, 4, 2}), {0, 2, 0});
        // Drawing once first means the renderer is there to be checked. The helpers below use it
        // without a null check, so a missing one has to stop the test here.
        ASSERT_TRUE(runtime->Screenshot(dir / "first.png"));
        ASSERT_NE(Renderer(), nullptr);
    }

    void AddMesh(const char* name, engine::MeshData data, glm::vec3 at) {
        engine::Object* object = World().CreateObject(name);
        object->transform.SetPosition(at);
        object->AddComponent<engine::MeshRenderer>()->SetMesh(std::make_shared<engine::Mesh>(data));
    }

    engine::Renderer* Renderer() { return engine::RenderSystem::Get()->GetRenderer(); }

    // Drawing is forced on before the frame runs, so the picture returned shows the settings just
    // made and not an earlier frame.
    engine::Image Frame() {
        runtime->SetDrawEveryFrame(true);
        runtime->RunFrame();
        return Renderer()->Screenshot();
    }

    // Adds up the absolute differences of the pixel bytes: 10 and 200 against 12 and 190 give 2 +
    // 10 = 12. Zero means equal over the shared length. Bytes beyond the shorter image are not
    // counted, so the result is only meaningful for pictures of the same size.
    static long long Difference(const engine::Image& a, const engine::Image& b) {
        long long sum = 0;
        for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            sum += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        return sum;
    }

    engine::Object* sun = nullptr;
};

TEST_F(RenderSettingsTest, EachQualityLevelChangesWhatIsDrawn) {
    std::vector<engine::Image> frames;
    for (int level = 0; level <= 3; ++level) {
        // The loop number serves both as the stored setting and as the QualityLevel, so the two
        // must keep the same order.
        SettingsController::SettingQuality().SetValue(level);
        const engine::QualitySettings wanted =
            engine::QualityFor(static_cast<engine::QualityLevel>(level));
        frames.push_back(Frame());
        // Read back from the renderer after a frame, which proves that the setting arrived there
        // and was not merely stored.
        const engine::QualitySettings& drawn = Renderer()->Quality();
        EXPECT_EQ(drawn.shadowMapSize, wanted.shadowMapSize) << level;
        EXPECT_EQ(drawn.msaaSamples, wanted.msaaSamples) << level;
        EXPECT_EQ(drawn.softShadows, wanted.softShadows) << level;
        EXPECT_FLOAT_EQ(drawn.drawDistanceScale, wanted.drawDistanceScale) << level;
        // The size of the map itself is checked as well as the setting that asks for it.
        EXPECT_EQ(Renderer()->ShadowMapSize(), wanted.shadowMapSize) << level;
    }
    // Neighbouring levels are compared, so a level that changes the numbers above but not the
    // picture still fails.
    for (int level = 1; level <= 3; ++level)
        EXPECT_GT(Difference(frames[level - 1], frames[level]), 0)
            << "level " << level << " draws as level " << level - 1 << " does";
}

TEST_F(RenderSettingsTest, ALightBelowItsRangeTopGetsTheSmallerShadowMap) {
    using OptionSettings::Quality::SetupGameObjectQualityEffects;
    // The component puts the light under a quality range of its own. Without it the map has the
    // size QualityFor gives, as the test above checks; with it the light's place in that range has
    // a say too.
    auto* shadows = sun->AddComponent<SetupGameObjectQualityEffects>();
    shadows->type = SetupGameObjectQualityEffects::Type::LightShadows;
    shadows->workQuality = Quality::QualityLevel::Medium;
    SettingsController::SettingQuality().SetValue(1);  // the range's lowest: low resolution
    Frame();
    EXPECT_EQ(Renderer()->ShadowMapSize(), 512);
    SettingsController::SettingQuality().SetValue(2);
    Frame();
    // One level higher doubles the side of the map, from 512 to 1024.
    EXPECT_EQ(Renderer()->ShadowMapSize(), 1024);
}

TEST_F(RenderSettingsTest, ResolutionDrawsTheWorldSmallerAndStretchesIt) {
    SettingsController::ScreenResolution().SetValue(2);
    // Full resolution is the reference that the three pictures below are measured against.
    const engine::Image full = Frame();
    // These are 0.4, 0.7 and 1 times 1280 by 720: 1280 × 0.4 = 512 and 720 × 0.7 = 504.
    const int expected[][2] = {{512, 288}, {896, 504}, {1280, 720}};
    std::vector<engine::Image> frames;
    for (int setting = 0; setting <= 2; ++setting) {
        SettingsController::ScreenResolution().SetValue(setting);
        frames.push_back(Frame());
        EXPECT_EQ(Renderer()->RenderWidth(), expected[setting][0]) << setting;
        EXPECT_EQ(Renderer()->RenderHeight(), expected[setting][1]) << setting;
        EXPECT_EQ(frames.back().width, 1280) << "the picture still fills the screen";
    }
    // The smaller the drawn picture, the more detail stretching loses, so setting 0 must lie
    // further from the reference than setting 1.
    EXPECT_GT(Difference(full, frames[0]), Difference(full, frames[1]));
    // Back at setting 2 the picture must match byte for byte. This also shows that the scene draws
    // the same each time, without which the other comparisons would mean little.
    EXPECT_EQ(Difference(full, frames[2]), 0);
}

TEST_F(RenderSettingsTest, FrameRateLockPacesTheWindow) {
    SettingsController::LockFPS().SetValue(true);
    // No frame runs between the change and the check, so the lock has to reach the window at once.
    EXPECT_EQ(runtime->GetWindow()->TargetFrameRate(), 30);
    SettingsController::LockFPS().SetValue(false);
    EXPECT_EQ(runtime->GetWindow()->TargetFrameRate(), 60);
}

}  // namespace
