// The framework's windows drawn at a desktop size and at a phone's with a
// notch and a gesture bar, in both languages, and saved for a look. The checks
// are that every label fits its box, that controls keep clear of each other,
// and that everything sits inside the safe area.

#include <gtest/gtest.h>

#include <cstdlib>

#include "RuntimeFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "framework/localization/mv_Localization.h"
#include "framework/windows/ConfirmWindow.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowsShowcase.h"

namespace {

using namespace framework_test;
namespace ui = engine::ui;

// One screen to test. The name begins each picture's file name, and its first four characters name
// the test.
struct Screen {
    int width, height;
    engine::SafeAreaInsets insets;
    const char* name;
};

// SetUp opens the showcase scene at the size under test, AllScreens walks through the windows, and
// Shot saves each one and hands it to CheckLayout. Pictures and checks therefore come from the
// same state of the interface.
class ScreensTest : public RuntimeFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        // The last argument keeps a driver already chosen in the environment. This has to come
        // before the runtime opens its window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The base SetUp copies the size into the runtime's options, so it must be known by then.
        width = GetParam().width;
        height = GetParam().height;
        RuntimeFixture::SetUp();
        out = std::filesystem::path(SKARVEL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(out);
        // The first picture opens the offscreen context; the phone's insets go on it.
        ASSERT_TRUE(runtime->Screenshot(dir / "first.png"));
        runtime->GetWindow()->SetSafeArea(GetParam().insets);
        engine::SceneManager::LoadScene("WindowsShowcase");
        Run(0.2f);
        MarkUnsafeArea();
    }

    // Tints the screen outside the safe area on top of everything, so a look shows the notch.
    void MarkUnsafeArea() {
        engine::Object* overlay = World().CreateObject("Unsafe");
        overlay->AddComponent<ui::Canvas>()->sortOrder = 1000;
        World().DontDestroyOnLoad(overlay);
        const engine::SafeAreaInsets in = GetParam().insets;
        const float w = float(width), h = float(height);
        // Here y grows upwards: the bottom strip starts at 0 and the top one ends at h. An inset
        // of 0 gives a strip without width or height, which the loop skips.
        const ui::Rect strips[] = {{{0, 0}, {float(in.left), h}},
                                   {{w - float(in.right), 0}, {w, h}},
                                   {{0, 0}, {w, float(in.bottom)}},
                                   {{0, h - float(in.top)}, {w, h}}};
        for (const ui::Rect& strip : strips) {
            if (strip.Empty()) continue;
            engine::Object* part = World().CreateObject("Strip", overlay);
            auto* rect = part->AddComponent<ui::RectTransform>();
            // Anchors are fractions of the screen, so the pixel corners are divided by its size:
            // 63 of 1080 pixels becomes about 0.058.
            rect->SetAnchors(strip.min / glm::vec2(w, h), strip.max / glm::vec2(w, h));
            rect->sizeDelta = glm::vec2(0);
            auto* image = part->AddComponent<ui::Image>();
            image->color = {1.0f, 0.2f, 0.3f, 0.35f};
            // Keeps the tint from taking taps meant for the controls under it.
            image->raycastTarget = false;
        }
    }

    // Runs one more frame so that the latest changes are in the picture, then saves it under a
    // name such as 2340x1080-ru-confirm.png. If saving fails, the assertion leaves this method
    // before the layout check, but AllScreens goes on to the next window.
    void Shot(const std::string& language, const std::string& screen) {
        runtime->RunFrame();
        const auto file =
            out / (std::string(GetParam().name) + "-" + language + "-" + screen + ".png");
        ASSERT_TRUE(runtime->Screenshot(file)) << file;
        CheckLayout(screen);
    }

    // What the player sees must fit and keep clear of the notch and of itself.
    void CheckLayout(const std::string& screen) {
        const ui::Rect safe = ui::Screen::SafeArea();
        for (ui::Text* text : World().FindObjectsOfType<ui::Text>()) {
            // A label with no text, or one whose groups have faded it out completely, is not seen
            // and may have any size.
            if (text->PlainText().empty() || ui::GroupEffectOf(text->GetObject()).alpha <= 0)
                continue;
            ui::RectTransform* rect = text->GetRectTransform();
            if (!rect) continue;
            // The text is laid out for the box it really has, and half a pixel of excess is
            // allowed for rounding.
            const glm::vec2 box = rect->Size();
            const ui::TextLayout& layout = text->LayoutFor(box);
            const std::string where =
                screen + ": " + text->GetObject().Path() + " \"" + text->PlainText() + "\"";
            EXPECT_LE(layout.size.x, box.x + 0.5f) << where << " is wider than its box";
            EXPECT_LE(layout.size.y, box.y + 0.5f) << where << " is taller than its box";
            EXPECT_FALSE(layout.brokeWord) << where << " breaks a word";
            // A backdrop may reach under the notch, so it is excused from the safe area but not
            // from the size checks above.
            if (text->GetObject().name == "Backdrop") continue;
            const ui::Rect on = rect->ScreenRect();
            EXPECT_TRUE(on.min.x >= safe.min.x - 1 && on.max.x <= safe.max.x + 1 &&
                        on.min.y >= safe.min.y - 1 && on.max.y <= safe.max.y + 1)
                << where << " leaves the safe area";
        }
        // Each control is compared with those collected before it, so a pair is tested once: four
        // controls make six comparisons.
        std::vector<ui::Rect> controls;
        for (const std::string& name : ui::TappableControls(World())) {
            ui::TapTarget target = ui::FindTapTarget(World(), name);
            // A control that cannot be tapped ends the check here, leaving the later ones
            // uncompared.
            ASSERT_TRUE(target.Ok()) << screen << ": " << name << " " << target.reason;
            auto* rect = target.object->GetComponent<ui::RectTransform>();
            if (!rect) continue;
            const ui::Rect box = rect->ScreenRect();
            for (const ui::Rect& other : controls)
                EXPECT_TRUE(box.Intersect(other).Empty())
                    << screen << ": " << name << " overlaps another control";
            controls.push_back(box);
        }
    }

    // Takes four pictures in one language. It has to end with the message gone, as the next
    // language starts in the same runtime.
    void AllScreens(int language, const std::string& tag) {
        mv_Localization::Instance()->SetLanguage(language);
        WindowManager& windows = *WindowManager::Instance();
        Shot(tag, "main");
        windows.ShowWindow<ShowcaseDetailWindow>();
        Run(0.3f);
        Shot(tag, "settings");
        windows.HideWindow(typeid(ShowcaseDetailWindow));
        windows.ShownWindows().front()->Hide();  // the quit question
        Run(0.3f);
        Shot(tag, "confirm");
        windows.HideWindow(typeid(ConfirmWindow));
        GlobalMessage::ShowMessage(mv_Localization::GetLocalizedText("ui.message.error"), 3);
        // The picture is taken 1.2 s into the message, and the 3 s after it bring the total to 4.2
        // s, beyond the 3 passed to ShowMessage.
        Run(1.2f);
        Shot(tag, "message");
        Run(3);
    }

    // Lies outside the test's own directory, so the pictures remain after TearDown.
    std::filesystem::path out;
};

TEST_P(ScreensTest, EveryWindowInBothLanguages) {
    ASSERT_NE(WindowManager::Instance(), nullptr);
    AllScreens(0, "en");
    AllScreens(1, "ru");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest,
                         ::testing::Values(Screen{1280, 720, {}, "1280x720"},
                                           Screen{2340, 1080, {132, 0, 0, 63}, "2340x1080"}),
                         [](const auto& info) {
                             // Test names must be unique, so a further size needs different first
                             // four characters.
                             return std::string(info.param.name).substr(0, 4);
                         });

}  // namespace
