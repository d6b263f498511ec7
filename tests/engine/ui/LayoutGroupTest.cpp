/*
 * Checks the rectangles that rows, columns and grids give their children, and how a scroll view
 * answers drags, releases and the wheel. The layout tests build a small tree, call RunLayout and
 * compare positions in screen space, where y grows upwards, so a top edge is the parent's height
 * less the padding. A property changed afterwards shows only after another RunLayout. The scroll
 * test plays whole frames instead, feeding pointer states to an EventSystem.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 1000x400 panel with its bottom-left corner at the canvas origin.
    RectTransform* Panel() {
        return Element("Panel", nullptr, {0, 0}, {0, 0}, {1000, 400}, {0, 0});
    }
    // The centre anchor and zero position are only a start, as the layout group decides where the
    // child goes.
    RectTransform* Child(RectTransform* parent, const char* name, glm::vec2 size) {
        return Element(name, &parent->GetObject(), {0.5f, 0.5f}, {0, 0}, size);
    }
};

TEST_F(LayoutGroupTest, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* panel = Panel();
    auto* row = panel->GetObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 20, 30, 40};  // left, right, top, bottom
    row->spacing = 5;
    RectTransform* a = Child(panel, "A", {100, 50});
    RectTransform* b = Child(panel, "B", {200, 80});
    Child(panel, "Hidden", {999, 999})->GetObject().SetActive(false);
    RunLayout(world);
    // The top edge is 400 - 30 = 370. A starts at the left padding of 10 and B at 10 + 100 + 5 =
    // 115. The inactive child takes neither room nor spacing.
    ExpectRectNear(a->ScreenRect(), {{10, 320}, {110, 370}});
    ExpectRectNear(b->ScreenRect(), {{115, 290}, {315, 370}});

    // Centred: the free room (1000 - 30 - 305) splits evenly; middle across.
    row->childAlignment = TextAnchor::MiddleCenter;
    RunLayout(world);
    // 305 is both widths and the spacing, 100 + 5 + 200, so A starts at 342.5. The 330 below is
    // the height inside the padding, 400 - 30 - 40.
    float left = 10 + (1000 - 30 - 305) / 2.0f;
    ExpectRectNear(a->ScreenRect(),
                   {{left, 40 + (330 - 50) / 2.0f}, {left + 100, 40 + (330 + 50) / 2.0f}});

    // Controlled and expanded: the children share the width and fill the height.
    row->controlChildWidth = row->controlChildHeight = true;
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    a->GetObject().AddComponent<LayoutElement>()->preferredWidth = 100;
    b->GetObject().AddComponent<LayoutElement>()->preferredWidth = 300;
    RunLayout(world);
    // 970 is the width inside the padding. Less the spacing and the preferred 400 it leaves 565,
    // so each child gains 282.5 and B ends at the right padding, 1000 - 20 = 980.
    float share = (970 - 5 - 400) / 2.0f;
    EXPECT_NEAR(a->Size().x, 100 + share, 0.01f);
    EXPECT_NEAR(b->Size().x, 300 + share, 0.01f);
    EXPECT_NEAR(a->Size().y, 330, 0.01f);
    EXPECT_NEAR(b->ScreenRect().max.x, 980, 0.01f);
    // A flexible weight takes precedence over plain expansion.
    b->GetObject().GetComponent<LayoutElement>()->flexibleWidth = 3;
    a->GetObject().GetComponent<LayoutElement>()->flexibleWidth = 1;
    RunLayout(world);
    // The same spare 565 is now split 1 to 3: A gains 141.25 and B 423.75.
    EXPECT_NEAR(b->Size().x - 300, 3 * (a->Size().x - 100), 0.01f);
    // Flexible weights do not count towards the preferred size. No child states a preferred
    // height, so the height is the padding alone, 30 + 40.
    EXPECT_EQ(row->PreferredSize(), glm::vec2(30 + 100 + 5 + 300, 70));
}

TEST_F(LayoutGroupTest, ColumnOfWrappedTextsFitsItsContent) {
    // Anchor and pivot are both at the top left, so the list grows downwards from the top of the
    // screen when the fitter changes its height.
    RectTransform* list = Element("List", nullptr, {0, 1}, {0, 0}, {500, 10}, {0, 1});
    auto* column = list->GetObject().AddComponent<VerticalLayoutGroup>();
    column->controlChildWidth = column->controlChildHeight = true;
    column->childForceExpandWidth = true;
    column->spacing = 10;
    auto* fitter = list->GetObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    RectTransform* first = Child(list, "Short", {10, 10});
    first->GetObject().AddComponent<Text>()->text = "Настройки";
    RectTransform* second = Child(list, "Long", {10, 10});
    second->GetObject().AddComponent<Text>()->text =
        "Длинное описание улучшения двигателя, которое не помещается в одну строку.";
    // The widths have to be settled before the heights, because the height of a wrapped text
    // depends on the width it gets.
    RunLayout(world);
    EXPECT_EQ(first->Size().x, 500);
    EXPECT_GT(second->Size().y, 2 * first->Size().y);  // wrapped at the column's width
    EXPECT_NEAR(list->Size().y, first->Size().y + 10 + second->Size().y, 0.01f);
    EXPECT_NEAR(second->ScreenRect().min.y, 1080 - list->Size().y, 0.01f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    RectTransform* panel = Panel();
    auto* grid = panel->GetObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 100};
    grid->spacing = {20, 10};
    grid->padding = {10, 10, 10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Child(panel, "Cell", {1, 1}));
    RunLayout(world);
    // Flexible: (980 + 20) / 220 gives 4 columns.
    ExpectRectNear(cells[0]->ScreenRect(), {{10, 290}, {210, 390}});
    // A column is 200 + 20 wide, so the fourth cell starts at 10 + 3 * 220 = 670. The fifth wraps
    // to the next row, whose top is 390 - 110 = 280.
    ExpectRectNear(cells[3]->ScreenRect(), {{670, 290}, {870, 390}});
    ExpectRectNear(cells[4]->ScreenRect(), {{10, 180}, {210, 280}});
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    RunLayout(world);
    ExpectRectNear(cells[2]->ScreenRect(), {{10, 180}, {210, 280}});
    // Five cells in two columns need three rows: 3 * 100 + 2 * 10 = 320 high and 2 * 200 + 20 =
    // 420 wide, plus 20 of padding each way.
    EXPECT_EQ(grid->PreferredSize(), glm::vec2(20 + 420, 20 + 320));
}

TEST_F(LayoutGroupTest, ScrollViewDragsWithInertiaAndSpringsBack) {
    // A 400x300 viewport over a column 1200 tall, its top at the viewport's top.
    RectTransform* view = Element("Scroll", nullptr, {0, 0}, {500, 500}, {400, 300});
    view->GetObject().AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    view->GetObject().AddComponent<RectMask>();
    auto* scroll = view->GetObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // With anchor and pivot at the top, anchoredPosition.y is 0 when scrolled to the top and grows
    // as the content moves up.
    RectTransform* content =
        Element("Content", &view->GetObject(), {0.5f, 1}, {0, 0}, {400, 1200}, {0.5f, 1});
    int clicks = 0;
    RectTransform* item = Element("Item", &content->GetObject(), {0.5f, 1}, {0, -50}, {300, 80});
    item->GetObject().AddComponent<Image>();
    item->GetObject().AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    scroll->content = content;

    EventSystem events;
    // Plays one frame at 1/60 s. Layout runs before the events, so that pointers are tested
    // against up-to-date rectangles. A pointer state holds its id, position, whether it is down,
    // and the wheel movement.
    auto frame = [&](std::vector<PointerState> pointers) {
        Time::unscaledDeltaTime = 1 / 60.0f;
        world.Update();
        RunLayout(world);
        events.Process(world, pointers);
        world.LateUpdate();
    };
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);  // at the top

    // A drag that starts on the button scrolls and does not click.
    glm::vec2 at = item->ScreenCenter();
    frame({{1, at, true, {}}});
    for (int i = 1; i <= 10; ++i)
        frame({{1, at + glm::vec2(0, 20.0f * i), true, {}}});
    EXPECT_NEAR(content->anchoredPosition.y, 200, 0.5f);
    frame({{1, at + glm::vec2(0, 200), false, {}}});
    frame({});
    // The button moved up together with the finger, so the release is still over it, and only the
    // drag keeps it from counting as a click.
    EXPECT_EQ(clicks, 0);
    // It coasts on, slowing down, and stays inside its limits.
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->Velocity().y, 100);
    for (int i = 0; i < 30; ++i)
        frame({});
    EXPECT_GT(content->anchoredPosition.y, released + 20);
    float speedLater = scroll->Velocity().y;
    for (int i = 0; i < 600; ++i)
        frame({});
    EXPECT_LT(scroll->Velocity().y, speedLater);
    EXPECT_LE(content->anchoredPosition.y, 900.01f);  // 1200 - 300 at the bottom end

    // Pulled past the top, it moves less than the finger, then springs back.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
    glm::vec2 start = view->ScreenCenter();
    frame({{2, start, true, {}}});
    for (int i = 1; i <= 10; ++i)
        frame({{2, start - glm::vec2(0, 20.0f * i), true, {}}});
    // The finger moved 200 down, so the content must follow by more than 20 but by less than the
    // full way.
    EXPECT_LT(content->anchoredPosition.y, -20);
    EXPECT_GT(content->anchoredPosition.y, -200);
    frame({{2, start - glm::vec2(0, 200), false, {}}});
    for (int i = 0; i < 120; ++i)
        frame({});
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);

    // A tap on the button still clicks.
    frame({{3, item->ScreenCenter(), true, {}}});
    frame({{3, item->ScreenCenter(), false, {}}});
    EXPECT_EQ(clicks, 1);
    // Clamped stops at the end; the wheel scrolls.
    scroll->movementType = ScrollMovement::Clamped;
    // Three wheel steps down move the content by 120, which is 40 a step. Ten steps up would take
    // it to 120 - 400 = -280, but Clamped stops it at 0.
    frame({{kMousePointer, start, false, {0, -3}}});
    EXPECT_NEAR(content->anchoredPosition.y, 120, 0.01f);
    frame({{kMousePointer, start, false, {0, 10}}});
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
}

}  // namespace
}  // namespace engine::ui
