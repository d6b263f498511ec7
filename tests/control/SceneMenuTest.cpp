/*
 * Runs the menu components inside a headless engine and checks them through key events, trigger
 * calls and clicks. Objects are built by hand, one frame lets them start, and further frames move
 * the engine's own clock. Results are read from active flags, text and the target frame rate.
 */
#include <gtest/gtest.h>

#include <memory>

#include "control/menu/DisappearingText.h"
#include "control/menu/Menu.h"
#include "control/menu/TargetFrameSwitch.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/utilities/Device.h"

namespace {

// The scene menu, the fading world text and the frame-rate switch on a
// headless engine, where the Escape key and the clocks are real.
class SceneMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        engine::RuntimeOptions options;
        options.headless = true;
        runtime = std::make_unique<engine::Runtime>(options);
    }
    void TearDown() override {
        // The engine is shut down before the statics are cleared, so its objects are gone by then.
        runtime.reset();
        engine::ResetStatics();
    }

    engine::World& World() { return runtime->GetWorld(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime->RunFrame();
    }
    // Takes two frames: one sees the key go down, the next sees it released. Without the release,
    // a second call would not count as a new press.
    void Escape() {
        engine::InputEvent event;
        event.type = engine::InputEvent::Type::KeyDown;
        event.key = engine::Key::Escape;
        runtime->GetInput().Handle(event);
        runtime->RunFrame();
        event.type = engine::InputEvent::Type::KeyUp;
        runtime->GetInput().Handle(event);
        runtime->RunFrame();
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(SceneMenuTest, EscapeTogglesOnlyAMenuThatMayHide) {
    auto menu = [&](const char* name, bool canHide) {
        engine::Object* object = World().CreateObject(name);
        // The menu shows and hides this child, not its own object, so it stays active and can
        // still hear the next Escape.
        engine::Object* root = World().CreateObject("Root", object);
        object->SetActive(false);  // filled before it wakes, as a scene file would
        auto* component = object->AddComponent<Tovr::Menu>();
        component->CanHideMainMenu = canHide;
        component->MainParent = root;
        object->SetActive(true);
        return root;
    };
    engine::Object* hiding = menu("Hiding", true);
    engine::Object* fixed = menu("Fixed", false);
    Run(1);
    EXPECT_FALSE(hiding->ActiveSelf()) << "a menu that may hide starts hidden";
    EXPECT_TRUE(fixed->ActiveSelf());
    Escape();
    EXPECT_TRUE(hiding->ActiveSelf());
    EXPECT_TRUE(fixed->ActiveSelf());
    Escape();
    EXPECT_FALSE(hiding->ActiveSelf());
    EXPECT_TRUE(fixed->ActiveSelf());

    // The two players' choices are kept apart: setting the second leaves the first at 0.
    Tovr::Menu::SetLastSelectedGamepadP2(3);
    EXPECT_EQ(Tovr::Menu::LastSelectedGamepadP1(), 0);
    EXPECT_EQ(Tovr::Menu::LastSelectedGamepadP2(), 3);
}

TEST_F(SceneMenuTest, WorldTextFadesOnceAndGoes) {
    engine::Object* sign = World().CreateObject("Sign");
    auto* text = World().CreateObject("Label", sign)->AddComponent<engine::ui::Text>();
    auto* fading = sign->AddComponent<Tovr::DisappearingText>();
    fading->Text = text;
    fading->Action = Tovr::DisappearingText::DisappearAction::OnExit;
    engine::Object* car = World().CreateObject("Car");
    auto* body = car->AddComponent<engine::BoxCollider>();
    // Turns false once the object is destroyed, so the end of the sign can be checked without
    // touching a dead pointer.
    engine::Handle<engine::Object> kept(sign);
    // The trigger calls are made by hand through the base class, so nothing has to be moved
    // through the sign.
    engine::Component& reports = *fading;
    Run(1);

    reports.OnTriggerEnter(*body);  // this sign fades when something leaves
    Run(30);
    EXPECT_FALSE(fading->Fading());
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);

    reports.OnTriggerExit(*body);
    Run(90);  // half of the 3 s
    EXPECT_NEAR(text->color.a, 0.5f, 0.02f);
    reports.OnTriggerExit(*body);  // a second exit does not restart the fade
    // 185 frames since the first exit, just past the 180 that 3 s take at 60 a second. Had the
    // second exit restarted the fade, it would need 270 and the sign would still be there.
    Run(95);
    EXPECT_FALSE(kept) << "the sign is gone once its time is up";
}

TEST_F(SceneMenuTest, FrameSwitchAlternatesBetweenThirtyAndSixty) {
    engine::Object* object = World().CreateObject("Fps");
    auto* label = World().CreateObject("Label", object)->AddComponent<engine::ui::Text>();
    auto* fps = object->AddComponent<Tovr::TargetFrameSwitch>();
    fps->CurrentFpsText = label;
    Run(1);
    EXPECT_EQ(Device::TargetFrameRate(), 60) << "a desktop starts at 60";
    EXPECT_EQ(label->text, "Max FPS: 60");
    fps->OnClick();
    EXPECT_EQ(label->text, "Max FPS: 30");
    fps->OnClick();
    EXPECT_EQ(Device::TargetFrameRate(), 60);
    // Neither of the two rates: from here a click goes to 60, while from 60 it goes to 30.
    Device::SetTargetFrameRate(45);  // a cap set elsewhere
    fps->OnClick();
    EXPECT_EQ(label->text, "Max FPS: 60");
}

}  // namespace
