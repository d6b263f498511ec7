#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

class PointerTest : public UiFixture {
protected:
    // A square image at a point of the canvas, with the canvas 1:1 with the screen.
    Image* Square(const char* name, glm::vec2 centre, float side, Object* parent = nullptr) {
        RectTransform* rt = Element(name, parent, {0, 0}, centre, {side, side});
        return rt->GetObject().AddComponent<Image>();
    }
    Button* MakeButton(const char* name, glm::vec2 centre, float side, int* clicks,
                       Object* parent = nullptr) {
        Image* image = Square(name, centre, side, parent);
        auto* button = image->GetObject().AddComponent<Button>();
        button->onClick.Subscribe([clicks] { ++*clicks; });
        return button;
    }
    void Frame(std::vector<PointerState> pointers) {
        world.Update();
        RunLayout(world);
        events.Process(world, pointers);
    }
    static PointerState Finger(int64_t id, glm::vec2 at, bool down = true) {
        return {id, at, down, {0, 0}};
    }
    void Tap(glm::vec2 at, int64_t id = 1) {
        Frame({Finger(id, at)});
        Frame({Finger(id, at, false)});
        Frame({});
    }

    EventSystem events;
};

TEST_F(PointerTest, TopmostTargetInDrawingOrderTakesTheHit) {
    Image* back = Square("Back", {500, 500}, 400);
    Image* front = Square("Front", {550, 500}, 200);                 // a later sibling draws on top
    Image* child = Square("Child", {0, 0}, 50, &back->GetObject());  // inside Back, under Front
    child->GetObject().GetComponent<RectTransform>()->anchorMin = {0.5f, 0.5f};
    child->GetObject().GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};

    EXPECT_EQ(Raycast(world, {550, 500}).graphic, front);
    EXPECT_EQ(Raycast(world, {350, 500}).graphic, back);
    EXPECT_EQ(Raycast(world, {1000, 1000}).object, nullptr);
    // The child is drawn after its parent but before the later sibling.
    std::vector<RaycastHit> all = RaycastAll(world, {500, 500});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].graphic, front);
    EXPECT_EQ(all[1].graphic, child);
    EXPECT_EQ(all[2].graphic, back);

    // A graphic that takes no pointers lets them through; so does an inactive one.
    front->raycastTarget = false;
    EXPECT_EQ(Raycast(world, {500, 500}).graphic, child);
    child->GetObject().SetActive(false);
    EXPECT_EQ(Raycast(world, {500, 500}).graphic, back);

    // A canvas with a higher sort order lies over the first one.
    Object* overlay = world.CreateObject("Overlay");
    overlay->AddComponent<Canvas>()->sortOrder = 5;
    Image* cover = Square("Cover", {500, 500}, 100, overlay);
    EXPECT_EQ(Raycast(world, {500, 500}).graphic, cover);
    overlay->GetComponent<Canvas>()->sortOrder = -5;
    EXPECT_EQ(Raycast(world, {500, 500}).graphic, back);
}

TEST_F(PointerTest, CanvasGroupsAndMasksDecideWhatCanBeHit) {
    int clicks = 0;
    Object* menu = &Stretched("Menu")->GetObject();
    Button* play = MakeButton("Play", {300, 300}, 200, &clicks, menu);

    // A translucent pop-up over everything catches the tap.
    RectTransform* popup = Stretched("Popup");
    popup->GetObject().AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    auto* popupGroup = popup->GetObject().AddComponent<CanvasGroup>();
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    // Once it stops blocking, taps pass through to the button.
    popupGroup->blocksRaycasts = false;
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    // Still blocking when fully transparent.
    popupGroup->blocksRaycasts = true;
    popupGroup->alpha = 0;
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    popup->GetObject().SetActive(false);

    // A group above that is not interactable disables the button; hits still land on it.
    auto* menuGroup = menu->AddComponent<CanvasGroup>();
    menuGroup->interactable = false;
    EXPECT_EQ(play->CurrentState(), SelectionState::Disabled);
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Raycast(world, {300, 300}).object, &play->GetObject());
    // A nested group that ignores its parents is interactable again.
    auto* own = play->GetObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(play->IsInteractable());
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);
    play->interactable = false;
    Tap({300, 300});
    EXPECT_EQ(clicks, 2);

    // A mask cuts away the part of a child outside it, for hits as for drawing.
    RectTransform* viewport = Element("Viewport", nullptr, {0, 0}, {1000, 500}, {200, 200});
    viewport->GetObject().AddComponent<RectMask>();
    Image* item = Square("Item", {0, 0}, 300, &viewport->GetObject());  // 850..1150 around 1000
    item->GetObject().GetComponent<RectTransform>()->anchorMin = {0.5f, 0.5f};
    item->GetObject().GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
    EXPECT_EQ(Raycast(world, {1050, 500}).graphic, item);
    EXPECT_EQ(Raycast(world, {1130, 500}).object, nullptr);
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    Button* left = MakeButton("A", {200, 200}, 100, &a);
    MakeButton("B", {600, 200}, 100, &b);

    // Press on A, slide to B, release: neither clicks, and A is no longer pressed.
    Frame({Finger(1, {200, 200})});
    EXPECT_TRUE(left->IsPressed());
    Frame({Finger(1, {600, 200})});
    EXPECT_FALSE(left->IsPressed());
    EXPECT_TRUE(left->IsHeld());
    Frame({Finger(1, {600, 200}, false)});
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(left->IsHeld());

    // Slide off and back on before release: A clicks.
    Frame({Finger(2, {200, 200})});
    Frame({Finger(2, {400, 200})});
    Frame({Finger(2, {210, 205})});
    Frame({Finger(2, {210, 205}, false)});
    EXPECT_EQ(a, 1);

    // A finger that vanishes (the list no longer holds it) releases its press.
    Frame({Finger(3, {200, 200})});
    Frame({});
    EXPECT_FALSE(left->IsHeld());
    EXPECT_EQ(a, 2);  // lifted over the button

    // Click() from code works only while interactable.
    left->Click();
    left->interactable = false;
    left->Click();
    EXPECT_EQ(a, 3);
}

TEST_F(PointerTest, SeveralFingersHoldSeveralButtonsAtOnce) {
    int gas = 0, left = 0, brake = 0;
    Button* gasButton = MakeButton("Gas", {1700, 200}, 200, &gas);
    Button* leftButton = MakeButton("Left", {200, 200}, 200, &left);
    MakeButton("Brake", {1400, 200}, 200, &brake);

    Frame({Finger(10, {1700, 200})});
    Frame({Finger(10, {1700, 200}), Finger(11, {200, 200})});
    EXPECT_TRUE(gasButton->IsPressed());
    EXPECT_TRUE(leftButton->IsPressed());
    // Lifting one finger leaves the other held.
    Frame({Finger(10, {1700, 200}), Finger(11, {200, 200}, false)});
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(gasButton->IsPressed());
    EXPECT_FALSE(leftButton->IsPressed());
    Frame({Finger(10, {1700, 200}), Finger(12, {1400, 200})});
    Frame({Finger(10, {1700, 200}, false), Finger(12, {1400, 200}, false)});
    EXPECT_EQ(gas, 1);
    EXPECT_EQ(brake, 1);

    // The mouse is one more pointer, and hovers.
    Frame({PointerState{kMousePointer, {200, 200}, false, {}}});
    EXPECT_EQ(leftButton->CurrentState(), SelectionState::Highlighted);
    EXPECT_TRUE(events.IsPointerOverInterface(kMousePointer));
    Frame({PointerState{kMousePointer, {900, 900}, false, {}}});
    EXPECT_EQ(leftButton->CurrentState(), SelectionState::Normal);
    EXPECT_FALSE(events.IsPointerOverInterface(kMousePointer));
}

TEST_F(PointerTest, SliderFollowsPressAndDrag) {
    // A 400-unit track from x 100 to 500, with a fill and a 40-unit handle.
    RectTransform* root = Element("Volume", nullptr, {0, 0}, {300, 100}, {400, 40});
    root->GetObject().AddComponent<Image>();
    auto* slider = root->GetObject().AddComponent<Slider>();
    RectTransform* fill = Stretched("Fill", &root->GetObject());
    fill->GetObject().AddComponent<Image>();
    RectTransform* area = Stretched("HandleArea", &root->GetObject());
    RectTransform* handle = Element("Handle", &area->GetObject(), {0, 0.5f}, {0, 0}, {40, 60});
    handle->GetObject().AddComponent<Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 10;
    slider->maxValue = 50;
    std::vector<float> changes;
    slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    slider->SetValueWithoutNotify(10);
    RunLayout(world);
    EXPECT_NEAR(handle->ScreenCenter().x, 100, 0.01f);

    // Pressing the track jumps to the pointer; dragging follows it, clamped at the end.
    Frame({Finger(1, {300, 100})});
    EXPECT_NEAR(slider->value, 30, 1e-3f);
    EXPECT_NEAR(slider->NormalizedValue(), 0.5f, 1e-4f);
    Frame({Finger(1, {400, 90})});  // past the drag threshold
    EXPECT_NEAR(slider->value, 40, 1e-3f);
    Frame({Finger(1, {900, 90})});
    EXPECT_EQ(slider->value, 50);
    Frame({Finger(1, {900, 90}, false)});
    EXPECT_EQ(changes, (std::vector<float>{30, 40, 50}));
    EXPECT_NEAR(fill->ScreenRect().max.x, 500, 0.01f);
    EXPECT_NEAR(handle->ScreenCenter().x, 500, 0.01f);

    // Taking the handle off centre keeps the grip: no jump on the press.
    slider->SetValue(30);  // handle centred at x 300
    RunLayout(world);
    changes.clear();
    Frame({Finger(2, {312, 100})});
    EXPECT_NEAR(slider->value, 30, 1e-3f);
    Frame({Finger(2, {362, 100})});
    EXPECT_NEAR(slider->value, 35, 1e-3f);
    Frame({});

    // Whole numbers snap; setting the same value raises nothing.
    slider->wholeNumbers = true;
    changes.clear();
    slider->SetValue(33.4f);
    slider->SetValue(33.2f);
    EXPECT_EQ(changes, (std::vector<float>{33}));

    // Not interactable: pointers leave the value alone.
    slider->interactable = false;
    Frame({Finger(3, {150, 100})});
    Frame({});
    EXPECT_EQ(slider->value, 33);
    // Vertical, from the top down.
    slider->interactable = true;
    slider->wholeNumbers = false;
    slider->direction = SliderDirection::TopToBottom;
    root->sizeDelta = {40, 400};  // y from -100 to 300
    Frame({Finger(4, {300, 200})});
    EXPECT_NEAR(slider->NormalizedValue(), 0.25f, 1e-3f);
    Frame({});
}

TEST_F(PointerTest, TogglesFlipAndGroupsKeepOneOn) {
    Object* groupObject = world.CreateObject("Modes", canvasObject);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Image* image = Square(("Mode" + std::to_string(i)).c_str(), {200 + 300.0f * i, 500}, 100);
        Image* check = Square("Check", {0, 0}, 50, &image->GetObject());
        auto* toggle = image->GetObject().AddComponent<Toggle>();
        toggle->graphic = check;
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    Frame({});  // Start: a group that allows no empty choice turns its first toggle on
    EXPECT_TRUE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[0]->graphic->Enabled());
    EXPECT_FALSE(toggles[1]->graphic->Enabled());

    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i)
        toggles[size_t(i)]->onValueChanged.Subscribe(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    Tap({800, 500});
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    // Tapping the one that is on leaves it on.
    Tap({800, 500});
    EXPECT_TRUE(toggles[2]->isOn);
    EXPECT_EQ(log.size(), 2u);
    // With switching off allowed, it goes off and none is on.
    group->allowSwitchOff = true;
    Tap({800, 500});
    EXPECT_FALSE(group->AnyTogglesOn());

    // Alone, a toggle simply flips.
    toggles[1]->SetGroup(nullptr);
    Tap({500, 500});
    Tap({500, 500});
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_EQ(log.back(), "1-");
}

}  // namespace
}  // namespace engine::ui
