// The window manager and the shared windows, driven through the real engine.

#include <gtest/gtest.h>

#include <cmath>

#include "RuntimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/localization/mv_Localization.h"
#include "framework/ui/ColorChanger.h"
#include "framework/ui/MultipleStateButton.h"
#include "framework/ui/SmallControls.h"
#include "framework/ui/TabsController.h"
#include "framework/windows/ConfirmWindow.h"
#include "framework/windows/GlobalMessage.h"
#include "framework/windows/ObjectsChanger.h"
#include "framework/windows/SafeArea.h"
#include "framework/windows/WindowManager.h"
#include "framework/windows/WindowsFader.h"

namespace {

using namespace framework_test;

// Windows are looked up by their C++ type, so the tests need distinct classes even when a body is
// empty. The class is tied to its template through the name it is registered under.
class FirstWindow : public BaseWindow {};
class SecondWindow : public BaseWindow {
public:
    int visibleCalls = 0;
    void OnVisible() override {
        BaseWindow::OnVisible();
        ++visibleCalls;
    }
};

// Builds a scene with the real window manager, fader and message, then records the manager's
// visible and hide events in the order they come. Each test starts with the scene loaded, one
// frame run and no window shown by the fixture.
class WindowsTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::TypeRegistry::RegisterComponent<FirstWindow>("Test.FirstWindow");
        engine::TypeRegistry::RegisterComponent<SecondWindow>("Test.SecondWindow");
        // The name fills both the path and the component type: "First" gives Windows/First.json
        // holding a "Test.FirstWindow", which must match the name registered above. The "Content"
        // child is what windowContent refers to, so a window's content can be switched off while
        // the window itself stays active.
        for (const char* name : {"First", "Second"})
            Write(std::string("Windows/") + name + ".json",
                  std::string(R"({"object": {"name": ")") + name + R"(", "components": [
                      {"type": "UI.RectTransform"},
                      {"type": "Test.)" +
                      name + R"(Window", "windowContent": {"ref": "Content"}}],
                      "children": [{"name": "Content", "components": [{"type": "UI.RectTransform"}]}]}})");
        // "Windows/First" is listed twice on purpose: the second entry provokes the duplicate
        // report that the first test checks. The confirm window has to be listed as well, since
        // ConfirmWindow::ShowWindow needs its template.
        Write("scenes/Windows.json", R"({"objects": [
            {"name": "Windows", "template": "UI/WindowsRoot", "components": [{"type": "WindowManager",
                "windowPrefabs": ["Windows/First", "Windows/Second", "Windows/First", "UI/Windows/ConfirmWindow"]}]},
            {"name": "Fader", "template": "UI/Fader"},
            {"name": "GlobalMessage", "template": "UI/GlobalMessage"}]})");
        // The capture must exist before the scene loads, because the duplicate is reported while
        // the manager registers its templates. It ends with SetUp, so the finding is kept in a
        // field.
        engine::LogCapture log;
        engine::SceneManager::LoadScene("Windows");
        runtime->RunFrame();
        duplicateReported =
            log.Contains("This window type is already registered: Test.FirstWindow");
        manager = WindowManager::Instance();
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // the tests can use manager without checking it again.
        ASSERT_NE(manager, nullptr);
        WindowManager::OnSomeWindowVisible().Subscribe(
            [this](BaseWindow& w) { events.push_back("visible " + WindowManager::TypeName(w)); });
        WindowManager::OnSomeWindowHide().Subscribe(
            [this](BaseWindow& w) { events.push_back("hide " + WindowManager::TypeName(w)); });
    }
    // Press and release each get a frame of their own, so the engine sees the key go down in one
    // frame and up in a later one. Whatever the key triggers has happened by the time this
    // returns.
    void Key(engine::Key key) {
        engine::InputEvent event;
        event.type = engine::InputEvent::Type::KeyDown;
        event.key = key;
        runtime->GetInput().Handle(event);
        runtime->RunFrame();
        event.type = engine::InputEvent::Type::KeyUp;
        runtime->GetInput().Handle(event);
        runtime->RunFrame();
    }

    WindowManager* manager = nullptr;
    std::vector<std::string> events;
    bool duplicateReported = false;
};

TEST_F(WindowsTest, AWindowOverAnotherHidesItsContentUntilItGoes) {
    EXPECT_TRUE(duplicateReported) << "a second template of one class is refused";
    auto* first = manager->ShowWindow<FirstWindow>();
    auto* second = manager->ShowWindow<SecondWindow>();
    ASSERT_TRUE(first && second);
    // A covered window still counts as shown: isShown stays true and only its content object is
    // switched off.
    EXPECT_TRUE(first->isShown);
    EXPECT_FALSE(first->windowContent->ActiveSelf());
    EXPECT_EQ(manager->TopWindow(), second);
    // Drops the events of the two ShowWindow calls, so the comparison below sees just what
    // HideWindow raises: first the hide of the upper window, then the visible of the one
    // uncovered.
    events.clear();
    manager->HideWindow(second);
    EXPECT_TRUE(first->windowContent->ActiveSelf());
    EXPECT_EQ(events,
              (std::vector<std::string>{"hide Test.SecondWindow", "visible Test.FirstWindow"}));
    EXPECT_FALSE(second->GetObject().ActiveSelf());
}

TEST_F(WindowsTest, MisuseIsLoggedAndYieldsNoWindow) {
    manager->ShowWindow<FirstWindow>();
    engine::LogCapture log;
    // Asking again for a type already on show returns null instead of the existing window, and the
    // count stays at 1.
    EXPECT_EQ(manager->ShowWindow<FirstWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("This window is already shown: Test.FirstWindow"));
    EXPECT_EQ(manager->ShownWindowsCount(), 1);
    // A local class that no template carries. The request logs two messages, one for the unknown
    // type and one for the null window that results from it.
    class Unregistered : public BaseWindow {};
    EXPECT_EQ(manager->ShowWindow<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains("This window type is not registered"));
    EXPECT_TRUE(log.Contains("This window is null"));
}

TEST_F(WindowsTest, HidingFromTheMiddleKeepsTheTop) {
    auto* first = manager->ShowWindow<FirstWindow>();
    auto* second = manager->ShowWindow<SecondWindow>();
    // The first window lies beneath the second, so removing it must take out that one entry and
    // leave the top alone, not simply pop the last window.
    manager->HideWindow(first);
    EXPECT_EQ(manager->TopWindow(), second);
    EXPECT_EQ(manager->ShownWindows(), std::vector<BaseWindow*>{second});
    manager->HideWindow(first);  // not shown: nothing
    EXPECT_EQ(manager->ShownWindowsCount(), 1);
}

TEST_F(WindowsTest, ConfirmIsAPopUpAnsweredByButtonsReturnAndTheBackKey) {
    auto* first = manager->ShowWindow<FirstWindow>();
    std::string answer;
    // The first callback answers yes and the second no; here the second is null, so pressing No
    // must hide the window without calling anything.
    ConfirmWindow* confirm = ConfirmWindow::ShowWindow([&] { answer = "yes"; }, nullptr,
                                                       "Sell the car?", "", "For 500 coins");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(first->windowContent->ActiveSelf()) << "a pop-up leaves the window below";
    EXPECT_EQ(confirm->_header->text, "Sell the car?");
    EXPECT_EQ(confirm->_yesButtonText->text, "Yes") << "no yes text keeps the one it shows";
    confirm->OnButtonNoClick();
    EXPECT_EQ(answer, "") << "no no-callback: only hidden";
    EXPECT_FALSE(confirm->isShown);

    // The same window is shown again after being hidden, with fresh callbacks each time. Escape
    // takes the no path and Return the yes path, and both close it, which leaves the first window
    // on top.
    ConfirmWindow::ShowWindow([&] { answer = "yes"; }, [&] { answer = "no"; }, "", "", "");
    Key(engine::Key::Escape);
    EXPECT_EQ(answer, "no") << "the back key answers no";
    ConfirmWindow::ShowWindow([&] { answer = "yes"; }, [&] { answer = "no"; }, "", "", "");
    Key(engine::Key::Return);
    EXPECT_EQ(answer, "yes");
    EXPECT_EQ(manager->TopWindow(), first);
}

TEST_F(WindowsTest, TheBackKeyWithNoWindowIsHeard) {
    int heard = 0;
    // Counts back presses made while no window is shown. The first Escape raises it to 1; the
    // second finds FirstWindow on show, hides it and leaves the count at 1.
    WindowManager::onBackWithoutWindow().Subscribe([&] { ++heard; });
    Key(engine::Key::Escape);
    EXPECT_EQ(heard, 1);
    manager->ShowWindow<FirstWindow>();
    Key(engine::Key::Escape);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(manager->IsHaveTopWindow()) << "the top window was hidden instead";
}

TEST_F(WindowsTest, AdCountdownShowsTheCaptionAndHidesAtZero) {
    Write("Windows/Ad.json",
          R"({"object": {"name": "Ad", "components": [{"type": "UI.RectTransform"},
        {"type": "Test.SecondWindow", "_adAlert": {"ref": "Alert/Label"}}],
        "children": [{"name": "Alert", "components": [{"type": "UI.RectTransform"}], "children": [
            {"name": "Label", "components": [{"type": "UI.RectTransform"}, {"type": "UI.Text"}]}]}]}})");
    // This window is created straight from its template and not by ShowWindow, so the test sets
    // isShown itself.
    engine::Object* object = WindowManager::AddChild(nullptr, "Windows/Ad");
    auto* window = object->GetComponent<SecondWindow>();
    window->isShown = true;
    runtime->RunFrame();
    // Switched off beforehand so that the check after OnAdAlert(3) proves the call turns it on.
    // The object toggled is "Alert", the parent of the label that _adAlert refers to, so the whole
    // caption comes and goes.
    window->GetObject().Find("Alert")->SetActive(false);
    window->OnAdAlert(3);
    EXPECT_EQ(window->_adAlert->text, "Loading 3");
    EXPECT_TRUE(window->GetObject().Find("Alert")->ActiveSelf());
    window->OnAdAlert(0);
    EXPECT_FALSE(window->GetObject().Find("Alert")->ActiveSelf());
}

TEST_F(WindowsTest, FadeCallsBackAtItsMidpointAndEnd) {
    WindowsFader* fader = WindowsFader::Instance();
    ASSERT_NE(fader, nullptr);
    // -1 means "not called yet"; a real call stores the seconds since start, which cannot be
    // negative.
    double faded = -1, ended = -1;
    const double start = engine::Time::time;
    // The end callback comes before the midpoint callback in the argument list. For a fade of 1
    // second they are due at 0.5 and 1.0, and the 0.05 tolerance leaves room for the length of a
    // frame.
    fader->Fade(
        1, [&] { ended = engine::Time::time - start; },
        [&] { faded = engine::Time::time - start; });
    EXPECT_TRUE(fader->_canvasGroup->blocksRaycasts) << "the overlay takes presses while it fades";
    Run(1.2f);
    EXPECT_NEAR(faded, 0.5, 0.05);
    EXPECT_NEAR(ended, 1.0, 0.05);
    EXPECT_FALSE(fader->_canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(fader->_canvasGroup->alpha, 0);

    faded = ended = -1;
    fader->Fade(
        1, [&] { ended = 1; }, [&] { faded = 1; });
    // The callbacks are removed 0.2 seconds in, before the midpoint at 0.5. The further 1.2
    // seconds pass both moments, so the two values staying at -1 shows that neither callback ran.
    Run(0.2f);
    fader->RemoveCallbacks();
    Run(1.2f);
    EXPECT_EQ(faded, -1);
    EXPECT_EQ(ended, -1);
}

TEST_F(WindowsTest, TheMessageSlidesInHoldsAndGoesEvenWhilePaused) {
    GlobalMessage* message = GlobalMessage::Instance();
    ASSERT_NE(message, nullptr);
    // With the time scale at 0 scaled game time stands still, so the message can only move and
    // expire if it runs on unscaled time.
    engine::Time::timeScale = 0;
    GlobalMessage::ShowMessage("No ad is ready", 2);
    auto& panel = *message->_messageObject;
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    // One second into a message of two: the slide in is over and the panel rests at END_POS.
    Run(1.0f);
    EXPECT_EQ(panel.anchoredPosition, glm::vec2(GlobalMessage::END_POS)) << "in and holding";
    // Sent while the first message is still holding. It must replace the text and restart the
    // slide, so one frame later the panel is above 700 again and not at END_POS.
    GlobalMessage::ShowMessage("Not enough coins", 3);
    runtime->RunFrame();
    EXPECT_GT(panel.anchoredPosition.y, 700) << "a new message starts again from the top";
    EXPECT_EQ(message->_message->text, "Not enough coins");
    // 3.4 seconds are the 3 asked for and 0.4 more, enough for the panel to leave and be switched
    // off.
    Run(3.4f);
    EXPECT_FALSE(panel.GetObject().ActiveSelf()) << "gone while paused";

    GlobalMessage::ShowMessage("Quick", 0);
    runtime->RunFrame();
    EXPECT_LT(panel.anchoredPosition.y, 300) << "no time on screen only slides out";
    Run(0.4f);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(WindowsTest, SafeAreaEvensOutTheMargins) {
    using engine::ui::Rect;
    // The safe area spans x from 100 to 2000 on a screen 2000 wide, so the margins are 100 and 0.
    // Symmetry takes the larger for both sides, giving anchors 0.05 and 0.95, or pixels 100 and
    // 1900.
    const Rect notch = SafeArea::Anchors({{100, 0}, {2000, 1000}}, 2000, 1000, true, true);
    EXPECT_FLOAT_EQ(notch.min.x * 2000, 100);
    EXPECT_FLOAT_EQ(notch.max.x * 2000, 1900) << "both margins 100 pixels";
    // Here the wider margin is on the right: 2000 - 1880 = 120, which is copied to the left. The
    // last flag, for vertical symmetry, is off, so the lower margin keeps its own 40 pixels.
    const Rect right = SafeArea::Anchors({{0, 40}, {1880, 1000}}, 2000, 1000, true, false);
    EXPECT_FLOAT_EQ(right.min.x * 2000, 120);
    EXPECT_FLOAT_EQ(right.max.x * 2000, 1880);
    EXPECT_FLOAT_EQ(right.min.y * 1000, 40) << "no vertical symmetry asked";
}

enum class Part { Body, Wheels, Glass };
class PartTab : public TabBase<Part> {};
class PartTabs : public TabsController<PartTab, Part> {};

TEST_F(WindowsTest, TabsSelectOneAtATime) {
    engine::Object* bar = World().CreateObject("Bar");
    // The bar stays inactive while it is put together, so the tabs and the controller do not start
    // before their categories, looks and default are set. SetActive(true) below starts them all,
    // with the subscription already in place to hear the default being picked.
    bar->SetActive(false);
    std::vector<PartTab*> tabs;
    std::vector<ObjectsChanger*> looks;
    for (Part part : {Part::Body, Part::Wheels, Part::Glass}) {
        engine::Object* tab = World().CreateObject("Tab", bar);
        tab->AddComponent<engine::ui::RectTransform>();
        tab->AddComponent<engine::ui::Image>();
        tab->AddComponent<engine::ui::Button>();
        auto* changer = tab->AddComponent<ObjectsChanger>();
        // Two looks for each tab: state 0 is shown while it is not selected and state 1 while it
        // is.
        for (int state = 0; state < 2; ++state)
            changer->_statesData.push_back(
                {{engine::Handle<engine::Object>(World().CreateObject("Look", tab))}});
        auto* t = tab->AddComponent<PartTab>();
        t->_category = part;
        tabs.push_back(t);
        looks.push_back(changer);
    }
    auto* controller = bar->AddComponent<PartTabs>();
    controller->_defaultCategory = tabs[0];
    std::vector<Part> picked;
    controller->Action.Subscribe([&](PartTab& tab) { picked.push_back(tab.Category()); });
    bar->SetActive(true);
    // The selected tab's button is not interactable, so it cannot be pressed again; selecting
    // another tab gives it back.
    EXPECT_FALSE(tabs[0]->Button->interactable);
    EXPECT_TRUE(looks[0]->_statesData[1].Objects[0]->ActiveSelf());
    EXPECT_TRUE(tabs[1]->Button->interactable);
    EXPECT_TRUE(looks[1]->_statesData[0].Objects[0]->ActiveSelf());
    controller->SelectCategory(Part::Glass);
    EXPECT_TRUE(tabs[0]->Button->interactable);
    EXPECT_FALSE(tabs[2]->Button->interactable);
    EXPECT_EQ(picked, (std::vector<Part>{Part::Body, Part::Glass}))
        << "the default, then the choice";
    // 9 is a valid value for the enum's int type, but no tab carries it, so the selection must
    // stay on Glass.
    controller->SelectCategory(static_cast<Part>(9));
    EXPECT_EQ(controller->CurrentTab(), tabs[2]) << "a category no tab has changes nothing";
}

TEST_F(WindowsTest, SmallControls) {
    engine::Object* holder = World().CreateObject("Holder");
    auto* image = holder->AddComponent<engine::ui::Image>();
    auto* colours = holder->AddComponent<UI::ColorChanger>();
    // The colours are indexed by state: Change(2) picks the third, green. An index past the list,
    // such as 7, must leave the image as it is.
    colours->_colorData.push_back(
        {image, {engine::Color::White(), engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}}});
    colours->Change(2);
    EXPECT_EQ(image->color, (engine::Color{0, 1, 0, 1}));
    colours->Change(7);  // no colour for that state: left alone
    EXPECT_EQ(image->color, (engine::Color{0, 1, 0, 1}));

    engine::Object* toggle = World().CreateObject("Toggle");
    toggle->SetActive(false);
    auto* button = toggle->AddComponent<engine::ui::Button>();
    auto* states = toggle->AddComponent<Skarvel::GUI::MultipleStateButton>();
    states->_button = button;
    states->_states.resize(3);
    toggle->SetActive(true);
    runtime->RunFrame();
    // Four clicks over three states go 1, 2, 0, 1, so the wrap past the last state is covered.
    for (int i = 0; i < 4; ++i)
        states->Click();
    EXPECT_EQ(states->CurrentState(), 1);
    EXPECT_FALSE(states->Active());

    // Used without being attached to an object: Change needs only its list of states. Choosing
    // state 2 must also switch off the sets of the other two.
    ObjectsChanger changer;
    std::vector<engine::Object*> sets;
    for (int i = 0; i < 3; ++i) {
        sets.push_back(World().CreateObject("Set"));
        changer._statesData.push_back({{engine::Handle<engine::Object>(sets.back())}});
    }
    changer.Change(2);
    EXPECT_FALSE(sets[0]->ActiveSelf());
    EXPECT_FALSE(sets[1]->ActiveSelf());
    EXPECT_TRUE(sets[2]->ActiveSelf());

    engine::Object* turntable = World().CreateObject("Turntable");
    engine::Object* car = World().CreateObject("Car");
    auto* rotator = turntable->AddComponent<UI::Shop::Rotator>();
    rotator->_sensitivity = {0.5f};
    rotator->SetObject(*car);
    engine::ui::PointerEventData press;
    press.position = {100, 50};
    rotator->OnPointerDown(press);
    // The pointer moves 100 pixels right of the press; at 0.5 degrees a pixel and with the sign
    // reversed that is -50 degrees, which reads as 310 in the 0 to 360 range.
    rotator->Drag({200, 50});
    EXPECT_NEAR(car->transform.LocalEulerAngles().y, 310, 0.01) << "-50 degrees about Y";
    rotator->axisRotateMouse = UI::Shop::Rotator::AxisRotate::Z;
    // This drag moves both x and y, yet with the Z axis chosen the angle about Y must stay at 310.
    rotator->Drag({300, 90});
    EXPECT_NEAR(car->transform.LocalEulerAngles().y, 310, 0.01) << "the pointer has no depth";

    engine::Object* androidOnly = World().CreateObject("AndroidOnly");
    androidOnly->AddComponent<PlatformObjectActivator>()->platform = {
        PlatformObjectActivator::Platform::Android};
    // The platform is assigned after the component was added, and the frame gives the activator
    // its chance to act on it.
    runtime->RunFrame();
    EXPECT_FALSE(androidOnly->ActiveSelf()) << "this build is not for Android";
}

}  // namespace
