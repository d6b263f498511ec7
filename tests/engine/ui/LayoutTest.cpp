#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/SafeAreaPanel.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using LayoutTest = UiFixture;

struct ScreenCase {
    const char* name;
    int width, height;
};

// From 4:3 to 21:9, with the reference 1920x1080 matched half way.
const ScreenCase kScreens[] = {
    {"4:3", 1024, 768},     {"3:2", 2160, 1440},  {"16:9", 1280, 720},
    {"19.5:9", 2340, 1080}, {"21:9", 2520, 1080},
};

TEST_F(LayoutTest, ElementsHoldTheirPlacesFromFourThreeToTwentyOneNine) {
    RectTransform* full = Stretched("Full");
    // A 200x100 button 20 units in from the top-right corner.
    RectTransform* corner = Element("Corner", nullptr, {1, 1}, {-20, -20}, {200, 100}, {1, 1});
    RectTransform* centre = Element("Centre", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 300});
    // A bar along the bottom edge, inset 10 units at each side.
    RectTransform* bar = Stretched("Bar");
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};
    bar->SetOffsetMin({10, 0});
    bar->SetOffsetMax({-10, 80});

    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Screen::Set(screen.width, screen.height);
        float w = float(screen.width), h = float(screen.height);
        float scale = std::sqrt((w / 1920.0f) * (h / 1080.0f));
        ASSERT_NEAR(canvas->ScaleFactor(), scale, 1e-4f);

        ExpectRectNear(full->ScreenRect(), {{0, 0}, {w, h}});
        ExpectRectNear(corner->ScreenRect(),
                       {{w - 220 * scale, h - 120 * scale}, {w - 20 * scale, h - 20 * scale}});
        ExpectRectNear(centre->ScreenRect(), {{w / 2 - 200 * scale, h / 2 - 150 * scale},
                                              {w / 2 + 200 * scale, h / 2 + 150 * scale}});
        ExpectRectNear(bar->ScreenRect(), {{10 * scale, 0}, {w - 10 * scale, 80 * scale}});
    }
}

TEST_F(LayoutTest, MatchPicksWidthHeightOrTheirLogBlend) {
    Screen::Set(1280, 1080);  // width halves against 2560x1080, height holds
    canvas->referenceResolution = {2560, 1080};
    canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->ScaleFactor(), 0.5f, 1e-5f);
    canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas->ScaleFactor(), 1.0f, 1e-5f);
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(canvas->Size().x, 1280 / std::sqrt(0.5f), 1e-2f);

    // Expand fits the whole reference area; shrink fills the screen with it.
    canvas->referenceResolution = {1920, 1080};
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    for (const ScreenCase& screen : kScreens) {
        Screen::Set(screen.width, screen.height);
        glm::vec2 size = canvas->Size();
        EXPECT_TRUE(size.x >= 1920 - 0.01f && size.y >= 1080 - 0.01f) << screen.name;
        EXPECT_TRUE(std::abs(size.x - 1920) < 0.01f || std::abs(size.y - 1080) < 0.01f);
    }
    canvas->screenMatchMode = ScreenMatchMode::Shrink;
    Screen::Set(1024, 768);
    EXPECT_NEAR(canvas->Size().y, 1080, 0.01f);
    EXPECT_LT(canvas->Size().x, 1920);

    Screen::Set(1280, 1080);
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2;
    EXPECT_EQ(canvas->Size(), glm::vec2(640, 540));
}

TEST_F(LayoutTest, NestedAnchorsPivotAndOffsetsCompose) {
    Screen::Set(1920, 1080);
    RectTransform* panel = Element("Panel", nullptr, {0, 0}, {100, 50}, {800, 600}, {0, 0});
    // Stretched over the panel's right half, inset 10 units all round.
    RectTransform* half = Stretched("Half", &panel->GetObject());
    half->anchorMin = {0.5f, 0};
    half->SetOffsetMin({10, 10});
    half->SetOffsetMax({-10, -10});
    ExpectRectNear(half->ScreenRect(), {{510, 60}, {890, 640}});
    EXPECT_EQ(half->Size(), glm::vec2(380, 580));

    // Offsets read back what was written, whatever the pivot.
    half->pivot = {0.2f, 0.9f};
    glm::vec2 max = half->OffsetMax();
    half->SetOffsetMin({15, 5});
    EXPECT_NEAR(half->OffsetMin().x, 15, 1e-4f);
    EXPECT_NEAR(half->OffsetMin().y, 5, 1e-4f);
    EXPECT_NEAR(half->OffsetMax().x, max.x, 1e-4f);
    EXPECT_NEAR(half->OffsetMax().y, max.y, 1e-4f);

    // SetSize keeps the anchors and changes only the extra size.
    RectTransform* child = Element("Child", &panel->GetObject(), {0.5f, 0.5f}, {0, 0}, {1, 1});
    child->SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    child->SetSize({500, 40});
    EXPECT_EQ(child->sizeDelta, glm::vec2(100, 40));
    EXPECT_EQ(child->Size(), glm::vec2(500, 40));

    // A pivot moved to a screen point lands there.
    child->SetScreenPosition({300, 200});
    EXPECT_NEAR(child->LocalToScreen().Apply({0, 0}).x, 300, 1e-3f);
    EXPECT_NEAR(child->LocalToScreen().Apply({0, 0}).y, 200, 1e-3f);
}

TEST_F(LayoutTest, RotationAndScaleTurnAboutThePivot) {
    Screen::Set(1920, 1080);
    RectTransform* needle = Element("Needle", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 20}, {0, 0.5f});
    needle->GetObject().transform.localRotation = QuatFromEuler({0, 0, 90});
    Rect r = needle->ScreenRect();
    // Turned a quarter about its left end, it now points up from the centre.
    ExpectRectNear(r, {{950, 540}, {970, 740}}, 0.05f);

    needle->GetObject().transform.localRotation = glm::quat(1, 0, 0, 0);
    needle->GetObject().transform.localScale = {2, 1, 1};
    ExpectRectNear(needle->ScreenRect(), {{960, 530}, {1360, 550}}, 0.05f);
}

TEST_F(LayoutTest, SafeAreaPanelKeepsContentInsideTheInsets) {
    // A 2000x1000 phone with a notch of 100 pixels at the left and a bar of
    // 40 pixels at the bottom.
    Screen::Set(2000, 1000, ScreenInsets{100, 0, 0, 40});
    Object* safe = world.CreateObject("Safe", canvasObject);
    safe->AddComponent<RectTransform>();
    safe->AddComponent<SafeAreaPanel>();
    RectTransform* topLeft = Element("Back", safe, {0, 1}, {0, 0}, {120, 120}, {0, 1});
    RectTransform* fill = Stretched("Fill", safe);
    RunLayout(world);

    float scale = canvas->ScaleFactor();
    ExpectRectNear(fill->ScreenRect(), {{100, 40}, {2000, 1000}}, 0.05f);
    ExpectRectNear(topLeft->ScreenRect(), {{100, 1000 - 120 * scale}, {100 + 120 * scale, 1000}},
                   0.05f);
    ExpectRectNear(canvas->SafeArea(), {{100 / scale, 40 / scale}, {2000 / scale, 1000 / scale}},
                   0.05f);

    // The panel follows the insets when they change.
    Screen::Set(2000, 1000, ScreenInsets{0, 0, 60, 0});
    RunLayout(world);
    ExpectRectNear(fill->ScreenRect(), {{0, 0}, {1940, 1000}}, 0.05f);
}

TEST_F(LayoutTest, WindowPixelsFlipToScreenSpace) {
    Screen::Set(800, 600);
    EXPECT_EQ(Screen::FromWindow({10, 20}), glm::vec2(10, 580));
    EXPECT_EQ(Screen::ToWindow(Screen::FromWindow({10, 20})), glm::vec2(10, 20));
}

}  // namespace
}  // namespace engine::ui
