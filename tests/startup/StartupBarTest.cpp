/*
 * Builds a canvas, slider, label and bar by hand on the headless runtime and checks how the bar
 * moves between numbers. A Process call changes the label at once, while the slider follows over
 * later frames. The checks therefore run frames between calls.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/ui/StartupBar.h"
#include "tests/startup/StartupFixture.h"

namespace startup {
namespace {

class StartupBarTest : public testing::StartupFixture {};

TEST_F(StartupBarTest, GlidesToEachNumberInCurrentOverNewSeconds) {
    engine::World& world = runtime->GetWorld();
    engine::Object* root = world.CreateObject("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    engine::Object* object = world.CreateObject("Bar", root);
    object->AddComponent<engine::ui::RectTransform>();
    auto* slider = object->AddComponent<engine::ui::Slider>();
    auto* title = object->AddComponent<engine::ui::Text>();
    auto* bar = object->AddComponent<StartupBar>();
    bar->_progressSlider = slider;
    bar->_titleLabel = title;

    bar->Setup(0, 90);
    EXPECT_EQ(slider->maxValue, 90);
    bar->Process(10);  // from 0: no glide at all
    EXPECT_EQ(title->text, "10/90");
    // The glide lasts 0 / 10 = 0 s, so a single frame lands on 10.
    RunFrame();
    EXPECT_FLOAT_EQ(slider->value, 10);
    EXPECT_FALSE(bar->IsPlaying());

    bar->Process(40);  // 10 / 40 = 0.25 s
    EXPECT_EQ(title->text, "40/90");
    // Six frames, well inside the 15 of the 0.25 s glide, so the value must lie strictly between
    // 10 and 40.
    Run(0.1f);
    EXPECT_TRUE(bar->IsPlaying());
    EXPECT_GT(slider->value, 10);
    EXPECT_LT(slider->value, 40);
    // Read before the next Process, because the new glide lasts stoppedAt / 90 seconds, not 40 /
    // 90.
    float stoppedAt = slider->value;
    bar->Process(90);  // the running glide stops where it stands
    EXPECT_EQ(title->text, "90/90");
    Run(stoppedAt / 90 + 0.05f);
    EXPECT_FLOAT_EQ(slider->value, 90);
    EXPECT_FALSE(bar->IsPlaying());
}

}  // namespace
}  // namespace startup
