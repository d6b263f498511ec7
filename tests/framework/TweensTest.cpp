/*
 * Steps simulated time over the alpha, scale and position tweens and compares the values they
 * drive with the expected ends. Each tween is set up while its object is inactive, because
 * activating the object starts it. The reverse is then started directly or through TweenHelper and
 * followed back to the start value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixture.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/tween/Easing.h"
#include "framework/tween/Tweens.h"

namespace {

using namespace framework_test;
using namespace ZRTK::Tween;
using TweensTest = Fixture;

TEST_F(TweensTest, EasingValues) {
    EXPECT_FLOAT_EQ(Easing::Do(0.5f, EasingType::Quintic, EasingMode::InOut), 0.5f);
    // The exponential curve does not quite touch its ends: it starts at 2 to the power of -10,
    // about 0.001, and the Out mode stops as far short of 1.
    EXPECT_FLOAT_EQ(Easing::Do(0, EasingType::Exponential, EasingMode::In), std::exp2(-10.0f));
    EXPECT_FLOAT_EQ(Easing::Do(1, EasingType::Exponential, EasingMode::Out), 1 - std::exp2(-10.0f));
    EXPECT_FLOAT_EQ(Easing::Do(0.3f, EasingType::Linear, EasingMode::Out), 0.3f);
    // A mode outside the enum is treated as InOut.
    EXPECT_FLOAT_EQ(Easing::Do(0.25f, EasingType::Quintic, static_cast<EasingMode>(7)),
                    Easing::Do(0.25f, EasingType::Quintic, EasingMode::InOut));
}

TEST_F(TweensTest, AlphaTweenFinishesOnTimeStandsStillWhilePausedAndReversesToItsStart) {
    engine::Object* overlay = world->CreateObject("Overlay");
    auto* group = overlay->AddComponent<engine::ui::CanvasGroup>();
    overlay->SetActive(false);
    auto* tween = overlay->AddComponent<mv_TweenCurveAlpha>();
    tween->Duration = 0.5f;
    int finished = 0;
    tween->m_OnFinish.Subscribe([&] { ++finished; });
    overlay->SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    engine::Time::timeScale = 0;
    Run(1);
    EXPECT_EQ(finished, 0) << "paused";
    engine::Time::timeScale = 1;
    // The paused second must not count: 0.4 s of the 0.5 s have passed here, and 0.6 s after the
    // next run.
    Run(0.4f);
    EXPECT_EQ(finished, 0);
    Run(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    tween->StartReverseTween(false);
    Run(0.6f);
    // The reverse raises m_OnFinish too.
    EXPECT_EQ(finished, 2);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the reverse ends exactly at the start value";
}

TEST_F(TweensTest, ScaleTweenHoldsItsMultiplierBothWays) {
    engine::Object* digit = world->CreateObject("Digit");
    digit->SetActive(false);
    auto* tween = digit->AddComponent<mv_TweenCurveScale>();
    tween->Multiplier = 2;
    tween->Duration = 0.25f;
    digit->SetActive(true);
    EXPECT_EQ(digit->transform.localScale, glm::vec3(0));
    Run(0.4f);
    EXPECT_EQ(digit->transform.localScale, glm::vec3(2));
    // With true the object is switched off once the reverse ends.
    tween->StartReverseTween(true);
    Frame();
    EXPECT_GT(digit->transform.localScale.x, 1.5f) << "no jump down at the start of the reverse";
    Run(0.4f);
    EXPECT_EQ(digit->transform.localScale, glm::vec3(0));
    EXPECT_FALSE(digit->ActiveSelf());

    digit->SetActive(true);
    Run(0.1f);
    digit->SetActive(false);
    digit->SetActive(true);
    // The lowercase duration is the time already run, while Duration is the full length.
    EXPECT_LT(tween->duration, 0.1f) << "enabling again starts from the beginning";
    EXPECT_LT(digit->transform.localScale.x, 0.5f);
}

TEST_F(TweensTest, PositionTweenMovesToItsTargetAndHelperHidesThroughTheReverse) {
    engine::Object* panel = world->CreateObject("Panel");
    panel->transform.localPosition = {0, 10, 0};
    panel->SetActive(false);
    auto* tween = panel->AddComponent<mv_TweenPosition>();
    // The target is a position and not an offset: from 10 the panel ends at 50, not 60.
    tween->vector = {0, 50, 0};
    tween->Duration = 0.2f;
    TweenHelper::SetActiveTween(*panel, true);
    Run(0.3f);
    EXPECT_EQ(panel->transform.localPosition, glm::vec3(0, 50, 0));
    TweenHelper::SetActiveTween(*panel, false);
    // The panel has to stay active for its reverse to run, and goes off at the end.
    EXPECT_TRUE(panel->ActiveSelf());
    Run(0.3f);
    EXPECT_EQ(panel->transform.localPosition, glm::vec3(0, 10, 0));
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
