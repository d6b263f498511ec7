// Every control on one canvas, drawn offscreen and saved for a look: the
// picture is the check that matters, with a few probes of its pixels.

#include <cstdlib>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

const Color kBackdrop = *Color::FromHex("#2B3A4A");
// Eight digits carry alpha last: 0xD9 is 217 of 255, about 0.85, so the backdrop shows faintly
// through the panels.
const Color kPanel = *Color::FromHex("#101620D9");
const Color kAccent = *Color::FromHex("#1FCBA0");
const Color kText = *Color::FromHex("#EEF2F6");
const Color kMuted = *Color::FromHex("#8C99A8");
const Color kTrack = *Color::FromHex("#FFFFFF26");

// Builds the showcase from small helpers that each add one kind of control to the fixture's
// canvas. The sprites come from SetUp and pressedButton from BuildShowcase, so both must have run
// before the test draws or presses anything.
class ShowcaseTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The final 0 keeps a driver already chosen in the environment. It has to be set before
        // the window is opened.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        canvas->referenceResolution = {1920, 1080};
        canvas->screenMatchMode = ScreenMatchMode::Expand;  // the whole layout fits any shape
        rounded = Sprite::RoundedRect(24);
        pill = Sprite::Circle();
    }

    RectTransform* Box(const char* name, Object* parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        return Element(name, parent, anchor, position, size, pivot);
    }
    // A sprite switches the image to sliced, so its corners keep their shape at any size. Without
    // one the type is left as it was, and callers that want another type set it after this call.
    Image* Fill(RectTransform* rt, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
        auto* image = rt->GetObject().AddComponent<Image>();
        image->color = color;
        image->sprite = std::move(sprite);
        if (image->sprite) image->type = ImageType::Sliced;
        return image;
    }
    Text* Label(RectTransform* rt, const std::string& text, float size, Color color,
                TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
        auto* label = rt->GetObject().AddComponent<Text>();
        label->text = text;
        label->fontSize = size;
        label->color = color;
        label->alignment = alignment;
        label->fontStyle = bold ? FontStyle::Bold : FontStyle::Regular;
        return label;
    }
    Text* StretchedLabel(Object* parent, const std::string& text, float size, Color color,
                         TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false) {
        RectTransform* rt = Stretched("Label", parent);
        return Label(rt, text, size, color, alignment, bold);
    }
    // Anchor and pivot are both the parent's top-left corner, so position is the button's own
    // top-left corner and a negative y goes down.
    Button* TextButton(const char* name, Object* parent, glm::vec2 position, glm::vec2 size,
                       const std::string& caption, Color fill, Color textColor) {
        RectTransform* rt = Box(name, parent, {0, 1}, position, size, {0, 1});
        Fill(rt, fill, pill);
        auto* button = rt->GetObject().AddComponent<Button>();
        button->disabledColor = {0.55f, 0.55f, 0.55f, 0.6f};
        StretchedLabel(&rt->GetObject(), caption, 34, textColor, TextAnchor::MiddleCenter, true);
        return button;
    }
    // The position is left at zero because the layout group of the row places the button. The
    // icon's name also serves as the object's name.
    Button* IconButton(const char* icon, Object* parent) {
        RectTransform* rt = Box(icon, parent, {0, 1}, {0, 0}, {96, 96});
        Fill(rt, *Color::FromHex("#FFFFFF1A"), rounded);
        auto* button = rt->GetObject().AddComponent<Button>();
        RectTransform* glyph = Box("Icon", &rt->GetObject(), {0.5f, 0.5f}, {0, 0}, {52, 52});
        glyph->GetObject().AddComponent<Image>()->SetIcon(icon);
        return button;
    }
    // Hangs from the canvas's top-left corner; a panel tied to another side has to be built with
    // Box and Fill.
    RectTransform* PanelBox(const char* name, glm::vec2 position, glm::vec2 size) {
        RectTransform* rt = Box(name, nullptr, {0, 1}, position, size, {0, 1});
        Fill(rt, kPanel, rounded);
        return rt;
    }

    void BuildShowcase();
    std::shared_ptr<Sprite> rounded, pill;
    // Null until BuildShowcase has run; the test holds a finger on it.
    Button* pressedButton = nullptr;
};

void ShowcaseTest::BuildShowcase() {
    // Comes first because later siblings draw on top: created any later, it would hide what was
    // built before it.
    Fill(Stretched("Backdrop"), kBackdrop);

    // Top bar: title and wallet with inline sprites, an icon button at the corner.
    RectTransform* bar = PanelBox("TopBar", {40, -30}, {1840, 120});
    bar->anchorMax = {1, 1};  // stretched along the top
    // With the anchors apart, a size is added to the span between them, so the width of 1840 given
    // above no longer fits. The offsets replace it: 40 in from each side and from 30 to 150 below
    // the top, a height of 120.
    bar->SetOffsetMin({40, -150});
    bar->SetOffsetMax({-40, -30});
    Text* title = Label(Box("Title", &bar->GetObject(), {0, 0.5f}, {40, 0}, {600, 100}, {0, 0.5f}),
                        "Гараж · Skarvel", 56, kText, TextAnchor::MiddleLeft, true);
    (void)title;
    // Ends 160 from the right edge. The close button takes 20 to 116 there, which leaves a gap of
    // 44.
    Label(Box("Wallet", &bar->GetObject(), {1, 0.5f}, {-160, 0}, {700, 100}, {1, 0.5f}),
          "<color=#FFC83D><sprite name=coin></color> 12 500   <color=#7FD8FF><sprite "
          "name=gem></color> "
          "40",
          44, kText, TextAnchor::MiddleRight, true);
    RectTransform* close =
        Box("Close", &bar->GetObject(), {1, 0.5f}, {-20, 0}, {96, 96}, {1, 0.5f});
    Fill(close, *Color::FromHex("#FFFFFF1A"), rounded);
    close->GetObject().AddComponent<Button>();
    Box("Icon", &close->GetObject(), {0.5f, 0.5f}, {0, 0}, {48, 48})
        ->GetObject()
        .AddComponent<Image>()
        ->SetIcon("close");

    // Left panel: buttons in their states, toggles, a slider and bars.
    RectTransform* left = PanelBox("Controls", {40, -180}, {900, 780});
    Object* l = &left->GetObject();
    Label(Box("Heading", l, {0, 1}, {40, -30}, {820, 60}, {0, 1}), "Кнопки и переключатели", 40,
          kText, TextAnchor::MiddleLeft, true);
    TextButton("Play", l, {40, -110}, {250, 100}, "Играть", kAccent, *Color::FromHex("#0B1A16"));
    // Kept in the member so that the test can find where to press on every frame.
    pressedButton = TextButton("Pressed", l, {320, -110}, {250, 100}, "Нажата", kAccent,
                               *Color::FromHex("#0B1A16"));
    Button* disabled = TextButton("Buy", l, {600, -110}, {260, 100}, "Купить", kAccent,
                                  *Color::FromHex("#0B1A16"));
    // Makes this the control that the test expects to be missing from the tappable list, and shows
    // the disabled tint.
    disabled->interactable = false;

    // A row of icon buttons laid out by a group.
    RectTransform* icons = Box("Icons", l, {0, 1}, {40, -240}, {820, 96}, {0, 1});
    auto* row = icons->GetObject().AddComponent<HorizontalLayoutGroup>();
    row->spacing = 8;
    for (const char* icon : {"gear", "pause", "play", "car", "wrench", "trophy", "back", "lock"})
        IconButton(icon, &icons->GetObject());
    // The first row ends at 240 + 96 = 336, so starting at 344 repeats the spacing of 8 between
    // the rows.
    RectTransform* icons2 = Box("Icons2", l, {0, 1}, {40, -344}, {820, 96}, {0, 1});
    auto* row2 = icons2->GetObject().AddComponent<HorizontalLayoutGroup>();
    row2->spacing = 8;
    for (const char* icon : {"check", "star", "calendar", "bell", "gift", "sound", "flag", "cart"})
        IconButton(icon, &icons2->GetObject());

    // Toggles: one alone, and a group of two.
    auto toggle = [&](const char* name, glm::vec2 at, const std::string& caption, bool on,
                      ToggleGroup* group) {
        RectTransform* rt = Box(name, l, {0, 1}, at, {320, 72}, {0, 1});
        rt->GetObject().AddComponent<Image>()->color =
            Color::Clear();  // the whole row takes presses
        RectTransform* box = Box("Box", &rt->GetObject(), {0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f});
        Fill(box, *Color::FromHex("#FFFFFF26"), rounded);
        RectTransform* check = Box("Check", &box->GetObject(), {0.5f, 0.5f}, {0, 0}, {40, 40});
        auto* mark = check->GetObject().AddComponent<Image>();
        mark->SetIcon("check");
        mark->color = kAccent;
        Label(Box("Caption", &rt->GetObject(), {0, 0.5f}, {84, 0}, {236, 64}, {0, 0.5f}), caption,
              32, kText, TextAnchor::MiddleLeft);
        auto* t = rt->GetObject().AddComponent<Toggle>();
        // Two images with separate roles: the box takes the tint for hover and press, while the
        // mark is shown or hidden with the value.
        t->targetGraphic = box->GetObject().GetComponent<Image>();
        t->graphic = mark;
        t->isOn = on;
        // A null group leaves the toggle on its own, free to be switched off.
        if (group) t->SetGroup(group);
        return t;
    };
    toggle("Sound", {40, -450}, "Звук", true, nullptr);
    // The group sits on the panel itself; toggles join it through SetGroup, not by being its
    // children. One of the two starts on, so the group begins with a single choice.
    auto* units = l->AddComponent<ToggleGroup>();
    toggle("Kmh", {40, -530}, "Км/ч", true, units);
    toggle("Mph", {300, -530}, "Мили в час", false, units);

    // A slider with fill and handle.
    Label(Box("VolumeCaption", l, {0, 1}, {40, -610}, {400, 50}, {0, 1}), "Громкость музыки", 30,
          kMuted, TextAnchor::MiddleLeft);
    RectTransform* track = Box("Volume", l, {0, 1}, {40, -665}, {520, 24}, {0, 1});
    Fill(track, kTrack, pill);
    auto* slider = track->GetObject().AddComponent<Slider>();
    RectTransform* fillArea = Stretched("FillArea", &track->GetObject());
    RectTransform* fill = Stretched("Fill", &fillArea->GetObject());
    Fill(fill, kAccent, pill);
    // The handle gets an area of its own, beside the fill's, so it draws over the fill and is not
    // stretched with it.
    RectTransform* handleArea = Stretched("HandleArea", &track->GetObject());
    RectTransform* handle = Box("Handle", &handleArea->GetObject(), {0, 0.5f}, {0, 0}, {52, 52});
    Fill(handle, kText, pill);
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set after the two rects are assigned and without raising the change event. The "65%" beside
    // it is fixed text, so the two have to be changed together.
    slider->SetValueWithoutNotify(0.65f);
    Label(Box("VolumeValue", l, {0, 1}, {590, -652}, {120, 50}, {0, 1}), "65%", 30, kText,
          TextAnchor::MiddleLeft, true);

    // Horizontal progress, a rich-text lap counter and a radial dial.
    RectTransform* progressBack = Box("Progress", l, {0, 1}, {40, -725}, {520, 16}, {0, 1});
    Fill(progressBack, kTrack);
    RectTransform* progress = Stretched("Bar", &progressBack->GetObject());
    Image* bar2 = Fill(progress, *Color::FromHex("#FFC83D"));
    // The bar keeps the full width of its track and the fill amount cuts it: 0.4 of 520 is 208
    // units.
    bar2->type = ImageType::Filled;
    bar2->fillAmount = 0.4f;
    // The first part takes the label's size of 48; only "/3" drops to 28.
    Label(Box("Laps", l, {0, 1}, {590, -700}, {200, 60}, {0, 1}),
          "<color=#1FCBA0>2</color><size=28>/3</size>", 48, kText, TextAnchor::MiddleLeft, true);

    RectTransform* dial = Box("Dial", l, {1, 1}, {-50, -450}, {200, 200}, {1, 1});
    // Undoes the sliced type that Fill picks for a sprite, so the circle is scaled as a whole.
    Fill(dial, kTrack, pill)->type = ImageType::Simple;
    dial->GetObject().GetComponent<Image>()->sprite = Sprite::Circle();
    RectTransform* arc = Stretched("Arc", &dial->GetObject());
    Image* arcImage = arc->GetObject().AddComponent<Image>();
    arcImage->sprite = Sprite::Circle();
    arcImage->color = kAccent;
    arcImage->type = ImageType::Filled;
    // The arc starts at the bottom and covers 0.7 of the turn, 252 degrees.
    arcImage->fillMethod = FillMethod::Radial360;
    arcImage->fillOrigin = int(FillOrigin::Bottom);
    arcImage->fillAmount = 0.7f;
    // An opaque disc over the middle turns the pie into a ring: 150 inside 200 leaves a band of
    // 25. It must come after the arc in order to cover it.
    RectTransform* hole = Box("Hole", &dial->GetObject(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    hole->GetObject().AddComponent<Image>()->sprite = Sprite::Circle();
    hole->GetObject().GetComponent<Image>()->color = *Color::FromHex("#141B26");
    Label(Stretched("Speed", &hole->GetObject()), "<b>128</b>\n<size=22>км/ч</size>", 44, kText);

    // Right panel: wrapped and auto-sized texts, and a scroll view.
    RectTransform* right = Box("Texts", nullptr, {1, 1}, {-40, -180}, {900, 780}, {1, 1});
    Fill(right, kPanel, rounded);
    Object* r = &right->GetObject();
    Label(Box("Heading", r, {0, 1}, {40, -30}, {820, 60}, {0, 1}), "Текст и прокрутка", 40, kText,
          TextAnchor::MiddleLeft, true);
    Label(Box("Paragraph", r, {0, 1}, {40, -100}, {820, 170}, {0, 1}),
          "Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация "
          "южных губерний даст мощный толчок подъёму сельского хозяйства.",
          30, kMuted, TextAnchor::UpperLeft);
    RectTransform* fitBox = Box("AutoSize", r, {0, 1}, {40, -280}, {820, 70}, {0, 1});
    Fill(fitBox, *Color::FromHex("#FFFFFF10"), rounded);
    Text* fit =
        StretchedLabel(&fitBox->GetObject(),
                       "Подпись, которая сама уменьшается, чтобы поместиться в рамку", 40, kText);
    // The size is picked between 12 and 40 so that the sentence fits the box of 820 by 70.
    fit->autoSize = true;
    fit->minSize = 12;
    fit->maxSize = 40;

    RectTransform* view = Box("List", r, {0, 1}, {40, -380}, {820, 360}, {0, 1});
    Fill(view, *Color::FromHex("#00000040"), rounded);
    // Cuts off the rows that reach past the view, for drawing and for presses.
    view->GetObject().AddComponent<RectMask>();
    auto* scroll = view->GetObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Height 0 is only a start, since the fitter below sets it. The pivot at the top makes the
    // list grow downwards.
    RectTransform* content =
        Box("Content", &view->GetObject(), {0.5f, 1}, {0, -40}, {820, 0}, {0.5f, 1});
    auto* column = content->GetObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {16, 16, 16, 16};
    column->spacing = 12;
    // The column sizes its rows, so the size each row is created with does not last. They become
    // 820 - 32 = 788 wide and take their preferred height.
    column->controlChildWidth = column->controlChildHeight = true;
    column->childForceExpandWidth = true;
    // Gives the content the height its rows ask for: 6 rows of 88, 5 gaps of 12 and 32 of padding
    // make 620. The view is 360 high, so there is something to scroll.
    content->GetObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    scroll->content = content;
    const char* rows[] = {"Двигатель — уровень 3", "Трансмиссия — уровень 1",
                          "Подвеска — уровень 2",  "Шины — уровень 4",
                          "Турбина — недоступна",  "Окраска кузова"};
    // Runs parallel to the captions above. Both arrays and the loop's count of 6 must change
    // together.
    const char* rowIcons[] = {"gear", "sliders", "wrench", "circle-empty", "lock", "paint"};
    for (int i = 0; i < 6; ++i) {
        RectTransform* item = Box("Row", &content->GetObject(), {0, 1}, {0, 0}, {100, 100});
        Fill(item, *Color::FromHex("#FFFFFF14"), rounded);
        // A row has no text of its own to measure, so its height is stated here for the column to
        // read.
        item->GetObject().AddComponent<LayoutElement>()->preferredHeight = 88;
        item->GetObject().AddComponent<Button>();
        RectTransform* icon =
            Box("Icon", &item->GetObject(), {0, 0.5f}, {24, 0}, {48, 48}, {0, 0.5f});
        auto* iconImage = icon->GetObject().AddComponent<Image>();
        iconImage->SetIcon(rowIcons[i]);
        iconImage->color = kAccent;
        Label(Box("Caption", &item->GetObject(), {0, 0.5f}, {96, 0}, {560, 80}, {0, 0.5f}), rows[i],
              32, kText, TextAnchor::MiddleLeft);
        // Prices go up by 500 a row, from 500 to 3000.
        Label(Box("Price", &item->GetObject(), {1, 0.5f}, {-24, 0}, {200, 80}, {1, 0.5f}),
              "<sprite name=coin> " + std::to_string(500 * (i + 1)), 30, *Color::FromHex("#FFC83D"),
              TextAnchor::MiddleRight, true);
    }

    // A faded group: half alpha over the lower corner.
    RectTransform* toast = Box("Toast", nullptr, {0.5f, 0}, {0, 24}, {900, 80}, {0.5f, 0});
    Fill(toast, *Color::FromHex("#000000CC"), pill);
    // The group fades the label together with the pill. The pill's own alpha of 0.8 comes down to
    // 0.8 * 0.6 = 0.48.
    toast->GetObject().AddComponent<CanvasGroup>()->alpha = 0.6f;
    Label(Stretched("Message", &toast->GetObject()),
          "<sprite name=warning> Нет соединения с сервером", 32, kText);
}

// One canvas is built once and laid out again for each shape, so a later shape starts from the
// state the earlier one left, with the finger still down.
TEST_F(ShowcaseTest, EveryControlWithCyrillicDrawsOffscreen) {
    struct Shape {
        const char* name;
        int width, height;
    };
    // The canvas grows to fit: 16x9 gives 1920 by 1080 units, 4x3 gives 1920 by 1440 and 21x9
    // gives 2520 by 1080. No shape makes it smaller than the reference layout.
    const Shape shapes[] = {{"16x9", 1280, 720}, {"4x3", 1024, 768}, {"21x9", 1680, 720}};
    WindowOptions options;
    options.offscreen = true;
    options.width = 1680;  // room for every shape; each draws into the lower-left corner
    options.height = 768;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);
    BuildShowcase();
    // Declared after the window, so it is destroyed first, while the window still exists.
    UiSystem system;
    std::filesystem::create_directories(SKARVEL_BINARY_DIR "/screenshots");

    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Has to come before the frames, because the layout and the press point both depend on the
        // screen size.
        system.SetScreen(shape.width, shape.height);
        // Hold a finger on one button so its pressed look shows; let the tints settle.
        for (int frame = 0; frame < 20; ++frame) {
            // Worked out anew on each frame, since the button's place on the screen changes with
            // the shape.
            glm::vec2 press =
                pressedButton->GetObject().GetComponent<RectTransform>()->ScreenCenter();
            // No main loop runs here, so the clock is set by hand: 20 frames of 1/60 make a third
            // of a second for the tints.
            Time::unscaledDeltaTime = 1 / 60.0f;
            world.Update();
            std::vector<PointerState> pointers = {{7, press, true, {}}};
            system.Update(world, pointers);
            world.LateUpdate();
        }
        EXPECT_TRUE(pressedButton->IsPressed());
        system.Draw(world, shape.width, shape.height);
        EXPECT_GT(system.DrawCalls(), 0);
        // Qualified because a plain Image here would be the interface control, not the pixel
        // picture.
        engine::Image shot = ReadFramebuffer(shape.width, shape.height);
        ASSERT_TRUE(SavePng(
            shot, std::string(SKARVEL_BINARY_DIR "/screenshots/ui-canvas-") + shape.name + ".png"));

        // Probes: the accent button is accent-coloured, the pressed one
        // darker, and the backdrop shows at the corner.
        auto probe = [&](const char* name) {
            // Starts at the button's lower-left corner and steps in past the rounded end, staying
            // below the centred caption so that only the fill is measured. ToWindow turns the
            // point into rows counted from the top, as the picture has them.
            glm::vec2 at = Screen::ToWindow(
                FindTapTarget(world, name).object->GetComponent<RectTransform>()->ScreenRect().min +
                glm::vec2(20, 8));
            return shot.Mean(int(at.x), int(at.y) - 4, 4, 4);
        };
        glm::vec4 normal = probe("Play");
        glm::vec4 held = probe("Pressed");
        EXPECT_NEAR(normal.g, kAccent.g, 0.08f);
        // Compared with the button drawn normally in the same picture, so the check does not
        // depend on the exact pressed tint.
        EXPECT_LT(held.g, normal.g - 0.1f);
        // The nearest panel starts 30 units from an edge, which is still 16 pixels at the smallest
        // scale of 0.533, so these few pixels hold backdrop alone.
        EXPECT_NEAR(shot.Mean(2, 2, 4, 4).b, kBackdrop.b, 0.05f);

        // Both panels and the close button stay whole on screen, apart.
        Rect screen{{0, 0}, Screen::Size()};
        Rect left = world.FindByName("Controls")->GetComponent<RectTransform>()->ScreenRect();
        Rect right = world.FindByName("Texts")->GetComponent<RectTransform>()->ScreenRect();
        // Cutting a rectangle to the screen leaves it unchanged only when it lies wholly inside.
        EXPECT_EQ(screen.Intersect(left), left);
        EXPECT_EQ(screen.Intersect(right), right);
        EXPECT_LT(left.max.x, right.min.x);
        EXPECT_TRUE(FindTapTarget(world, "Close").Ok());
    }

    // The script's view of the same canvas.
    std::vector<std::string> tappable = TappableControls(world);
    EXPECT_NE(std::find(tappable.begin(), tappable.end(), "Play"), tappable.end());
    EXPECT_EQ(std::find(tappable.begin(), tappable.end(), "Buy"), tappable.end());
    std::vector<std::string> texts = VisibleTexts(world);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Играть"), texts.end());
}

}  // namespace
}  // namespace engine::ui
