/*
 * Checks the questions a test script can ask of the interface, against canvases built in memory or
 * loaded from JSON. Each case builds controls, sets a screen size, then asks where a named control
 * can be tapped, or why it cannot, and which controls and texts are on offer. Another case feeds
 * raw mouse and finger events through Input and reads them back as pointers. Interface points
 * count y from the bottom and window events count it from the top, so the expected numbers depend
 * on the screen size set beforehand.
 */
#include "engine/ui/UiQuery.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class QueryTest : public UiFixture {
protected:
    // The caption is wrapped in bold tags so that the text queries have markup to strip. Its
    // object is called "Caption" under every button, so only the button's own name tells two of
    // them apart.
    Button* MakeButton(const char* name, Object* parent, glm::vec2 centre) {
        RectTransform* rt = Element(name, parent, {0, 0}, centre, {200, 100});
        rt->GetObject().AddComponent<Image>();
        Stretched("Caption", &rt->GetObject())->GetObject().AddComponent<Text>()->text =
            std::string("<b>") + name + "</b>";
        return rt->GetObject().AddComponent<Button>();
    }
};

TEST_F(QueryTest, TapTargetsAreFoundOnlyWhenAPressWouldReachThem) {
    Screen::Set(1920, 1080);
    MakeButton("Play", nullptr, {400, 300});
    TapTarget play = FindTapTarget(world, "Play");
    ASSERT_TRUE(play.Ok()) << play.reason;
    EXPECT_EQ(play.screenPoint, glm::vec2(400, 300));
    // 1080 - 300 = 780, while x stays the same.
    EXPECT_EQ(play.windowPixel, glm::vec2(400, 780));  // window rows count from the top

    // Pressing on a child label still reaches the button.
    EXPECT_TRUE(FindTapTarget(world, "Caption").Ok());

    // One way to make the button untappable. The cases share one button, so undo must bring it
    // back to a tappable state before the next case starts.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        TapStatus expected;
        const char* reasonHas;
    };
    // Filled in by the arrange steps through reference captures, so both must outlive the table.
    // The popup is used again after the loop.
    Object* popup = nullptr;
    CanvasGroup* group = nullptr;
    Object* play1 = world.FindByName("Play");
    RectTransform* playRect = play1->GetComponent<RectTransform>();
    // The order matters: the last case reuses the group that "faded out" adds, and would go
    // through a null pointer if it ran first.
    Case cases[] = {
        {"covered by a pop-up",
         [&] {
             popup = &Stretched("Dialog")->GetObject();
             popup->AddComponent<Image>()->color = {0, 0, 0, 0.3f};
         },
         [&] { popup->SetActive(false); }, TapStatus::Covered, "covered by 'Dialog'"},
        {"faded out", [&] { group = play1->AddComponent<CanvasGroup>(), group->alpha = 0; },
         [&] { group->alpha = 1; }, TapStatus::Hidden, "hidden"},
        {"inactive", [&] { play1->SetActive(false); }, [&] { play1->SetActive(true); },
         TapStatus::NotFound, "no interface element"},
        {"off the screen",
         [&] {
             // The button is 200 wide, so around x 2500 it covers 2400 to 2600, wholly past the
             // 1920 edge.
             playRect->anchoredPosition = {2500, 300};
         },
         [&] {
             playRect->anchoredPosition = {400, 300};
         },
         TapStatus::OffScreen, "off the screen"},
        {"takes no presses", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }, TapStatus::Hidden, "takes no presses"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        TapTarget target = FindTapTarget(world, "Play");
        EXPECT_EQ(target.status, c.expected);
        // Only a part of the reason is compared, so the rest of its wording may change.
        EXPECT_NE(target.reason.find(c.reasonHas), std::string::npos) << target.reason;
        c.undo();
        // Proves that undo worked; otherwise a leftover obstacle could make the next case pass or
        // fail for the wrong reason.
        EXPECT_TRUE(FindTapTarget(world, "Play").Ok()) << FindTapTarget(world, "Play").reason;
    }

    // Scrolled out of a masked view.
    RectTransform* view = Element("View", nullptr, {0, 0}, {1400, 500}, {400, 200});
    // The view covers x 1200 to 1600 and y 400 to 600. Far hangs from its lower-left corner, so
    // {200, 400} puts its centre at (1400, 800), above the mask, and {200, 100} puts it at (1400,
    // 500), inside.
    view->GetObject().AddComponent<RectMask>();
    Button* far = MakeButton("Far", &view->GetObject(), {0, 0});
    far->GetObject().GetComponent<RectTransform>()->anchoredPosition = {200, 400};
    EXPECT_EQ(FindTapTarget(world, "Far").status, TapStatus::Hidden);
    far->GetObject().GetComponent<RectTransform>()->anchoredPosition = {200, 100};
    EXPECT_TRUE(FindTapTarget(world, "Far").Ok());

    // Two of a name: the one that can be pressed wins.
    Button* second = MakeButton("Play", nullptr, {900, 300});
    popup->SetActive(true);
    // Leaves 1300 of the 1920 units free on the right, so the popup spans x 0 to 620. The first
    // Play covers 300 to 500 and the second 800 to 1000.
    popup->GetComponent<RectTransform>()->Stretch(0, 0, 1300, 0);  // covers only the first
    TapTarget chosen = FindTapTarget(world, "Play");
    ASSERT_TRUE(chosen.Ok()) << chosen.reason;
    EXPECT_EQ(chosen.object, &second->GetObject());

    // What the script's state lists.
    far->interactable = false;
    // One "Play" only: the first is under the popup and Far is not interactable.
    EXPECT_EQ(TappableControls(world), (std::vector<std::string>{"Play"}));
    // Texts are judged by sight, not by touch: the caption under the translucent popup and that of
    // the disabled button are both listed, without their bold tags.
    std::vector<std::string> texts = VisibleTexts(world);
    EXPECT_EQ(texts, (std::vector<std::string>{"Play", "Far", "Play"}));
}

TEST_F(QueryTest, InputMouseAndFingersBecomePointers) {
    Screen::Set(800, 600);
    Input input;
    InputEvent move;
    move.type = InputEvent::Type::MouseMove;
    move.x = 100;
    move.y = 50;
    input.Handle(move);
    InputEvent down = move;
    down.type = InputEvent::Type::MouseDown;
    down.mouseButton = 1;
    input.Handle(down);
    // Events are handed over first and taken in by Update, after which the pointers are read. The
    // mouse row 50 becomes 600 - 50 = 550.
    input.Update(1 / 60.0f);
    std::vector<PointerState> pointers = EventSystem::PointersFrom(input);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].id, kMousePointer);
    EXPECT_EQ(pointers[0].position, glm::vec2(100, 550));
    EXPECT_TRUE(pointers[0].down);

    // With fingers on the screen, the system's copy of them as a mouse is left out.
    InputEvent finger;
    finger.type = InputEvent::Type::FingerDown;
    finger.finger = 4;
    finger.x = 700;
    finger.y = 500;
    input.Handle(finger);
    // The mouse button was never released, yet the finger is now the only pointer. It keeps its
    // own number as id, and its row 500 becomes 100.
    input.Update(1 / 60.0f);
    pointers = EventSystem::PointersFrom(input);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].id, 4);
    EXPECT_EQ(pointers[0].position, glm::vec2(700, 100));
    EXPECT_TRUE(pointers[0].down);
}

TEST_F(QueryTest, ControlsLoadFromContent) {
    auto root = std::filesystem::path(SKARVEL_BINARY_DIR) / "ui-query-content";
    std::filesystem::create_directories(root / "UI/Sprites");
    // The stream is a temporary, so it closes at the end of the statement and the file is complete
    // before anything loads it.
    std::ofstream(root / "UI/Sprites/Panel.json")
        << R"({"type": "UI.Sprite", "shape": 1, "radius": 20})";
    std::ofstream(root / "Menu.json") << R"({"object": {"name": "Menu", "components": [
        {"type": "UI.Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}],
      "children": [{"name": "Play", "components": [
          {"type": "UI.RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "anchoredPosition": [-40, 40], "sizeDelta": [300, 120]},
          {"type": "UI.Image", "sprite": "UI/Sprites/Panel", "imageType": 1, "color": "#1FCBA0"},
          {"type": "UI.Button", "targetGraphic": {"ref": "Play"}, "pressedColor": "#808080"}],
        "children": [{"name": "Label", "components": [
          {"type": "UI.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "UI.Text", "text": "<sprite name=play> Играть", "fontSize": 40, "alignment": 4}]}]}]}})";
    Resources::SetRoots({root});
    RegisterUiTypes();
    Object* menu = Resources::Instantiate("Menu");
    ASSERT_NE(menu, nullptr) << (Resources::TakeErrors().empty() ? "" : "content error");
    // Matching by height gives a scale of 1080 / 1080 = 1, so the canvas is 2560 units wide. The
    // button's right edge lies at 2520 and its bottom at 40, which puts the centre at (2370, 100).
    Screen::Set(2560, 1080);
    TapTarget play = FindTapTarget(world, "Play");
    ASSERT_TRUE(play.Ok()) << play.reason;
    EXPECT_EQ(play.screenPoint, glm::vec2(2560 - 40 - 150, 40 + 60));
    auto* image = menu->Find("Play")->GetComponent<Image>();
    ASSERT_NE(image->sprite, nullptr);
    // The sprite's radius of 20 turns into a border of 20 on all four sides, which is what slicing
    // needs to keep the corners unstretched.
    EXPECT_EQ(image->sprite->border, glm::vec4(20));
    EXPECT_EQ(image->type, ImageType::Sliced);
    auto* button = menu->Find("Play")->GetComponent<Button>();
    // The reference names an object, and resolves to the Image component on it.
    EXPECT_EQ(button->targetGraphic.Get(), image);
    EXPECT_EQ(button->pressedColor, *Color::FromHex("#808080"));
    EXPECT_EQ(menu->Find("Play/Label")->GetComponent<Text>()->PlainText(), "[play] Играть");
}

}  // namespace
}  // namespace engine::ui
