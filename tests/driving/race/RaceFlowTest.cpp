// The ways a race ends: a bot race decided at the line, a left race whose
// handlers are gone before the next one, a restart that keeps what the
// player has completed, a drive left before the reward is answered; a pause that
// silences every racer, the continue question that pays however it closes,
// and the pause window's distances in the chosen unit.

#include "RaceFixture.h"
#include "driving/checkpoints/SpeedCheckPoint.h"
#include "driving/race/BotCarsController.h"
#include "driving/race/BotRaceController.h"
#include "driving/race/RaceScene.h"
#include "driving/race/RaceState.h"
#include "driving/ui/windows/PauseWindow.h"
#include "engine/scene/audio/SoundSource.h"
#include "engine/scene/render/MeshRenderer.h"
#include "framework/settings/SettingsController.h"
#include "framework/windows/WindowManager.h"
#include "garage/wallet/BankAccount.h"

namespace {

using Race::RaceController;
using Phase = Race::RaceController::Phase;

class RaceFlowTest : public RaceFixture {
protected:
    // Through the fade and the countdown to the start.
    void StartAndGo(CheckPoints::RaceStart& race) {
        race.OnYesClick();
        Run(7);
        ASSERT_EQ(RaceController::instance()->CurrentPhase(), Phase::Running);
    }
    std::string PointsText() const { return gui->_checkPointsInfo->PlainText(); }
};

// Four bots of the starting car on a route of three points, with no route
// to drive: the test moves them through the points.
class BotRaceFlowTest : public RaceFlowTest {
protected:
    void SetUp() override {
        RaceFlowTest::SetUp();
        race = MakeRace<CheckPoints::BotRace>("Dash", 21, 3);
        for (int i = 0; i < 4; ++i) {
            Race::BotData bot;
            bot._colour = kPaints[i];
            race->_raceData._botData.push_back(bot);
        }
        Run(0.1f);
        StartAndGo(*race);
    }
    CheckPoints::BotRace* race = nullptr;
    static constexpr engine::Color kPaints[4] = {
        {0.85f, 0.2f, 0.2f, 1}, {0.95f, 0.75f, 0.3f, 1}, {0.2f, 0.5f, 0.85f, 1}, {1, 1, 1, 1}};
};

TEST_F(BotRaceFlowTest, EachRivalWearsItsOwnPaintOnTheBodyAndItsPanels) {
    ASSERT_EQ(Race::BotCarsController::Cars().size(), 4u);
    for (auto& [id, bot] : Race::BotCarsController::Cars()) {
        const engine::Color paint = kPaints[id - 1];
        const glm::vec4 expected(paint.r, paint.g, paint.b, paint.a);
        auto shown = [&](const char* part) {
            engine::Object* object = bot->GetObject().Find(part);
            auto* view = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
            return view ? view->Overrides().baseColour : std::nullopt;
        };
        for (const char* part : {"Body", "BumperFront", "BumperRear", "MirrorL"})
            EXPECT_EQ(shown(part), expected) << "bot " << id << " " << part;
        EXPECT_EQ(shown("Glass"), std::nullopt) << "bot " << id;
    }
}

TEST_F(BotRaceFlowTest, TheOrderAtTheLineIsTheOrderOfTheLine) {
    ASSERT_EQ(Race::BotCarsController::Cars().size(), 4u);
    // Bot 1, as far round and nearer the line, leads when the order is
    // taken; within the same second the player crosses the line first.
    Enter(*race, 0, 1);
    Enter(*race, 1, 1);
    Enter(*race, 0);
    Enter(*race, 1);
    Run(1.1f);
    ASSERT_EQ(RaceController::instance()->MyPlace(), 2);
    Enter(*race, 2);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Won)
        << "the player crossed first and is not told that they lost";
}

TEST_F(BotRaceFlowTest, ABotHomeFirstBeatsAPlayerAheadInTheLastOrder) {
    Enter(*race, 0);
    Enter(*race, 1);
    Run(1.1f);
    ASSERT_EQ(RaceController::instance()->MyPlace(), 1);
    for (int i = 0; i < 3; ++i)
        Enter(*race, i, 2);
    EXPECT_FALSE(Race::BotCarsController::Cars()[2]->GetObject().ActiveSelf())
        << "a bot home is stopped and hidden";
    Enter(*race, 2);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Lost);
    EXPECT_TRUE(Race::BotCarsController::Cars().empty()) << "the bots go with the race";
    ASSERT_TRUE(RestartQuestionWindow::IsShown());
    question->OnButtonYesClick();
    Run(1.2f);
    EXPECT_EQ(Race::BotCarsController::Cars().size(), 4u) << "a retry makes four new bots";
    EXPECT_EQ(Race::BotCarsController::Cars().begin()->first, 1);
}

TEST_F(BotRaceFlowTest, PausingSilencesEveryCarOfTheRace) {
    std::vector<Tovr::CarController*> cars{car};
    for (auto& [id, bot] : Race::BotCarsController::Cars())
        cars.push_back(bot->CarController());
    ASSERT_EQ(cars.size(), 5u);
    // The cars with a sound source that can still be heard.
    auto heard = [&] {
        int count = 0;
        for (auto* racer : cars) {
            bool any = false;
            for (auto* source :
                 racer->GetObject().GetComponentsInChildren<engine::SoundSource>(true))
                any = any || source->IsActiveAndEnabled();
            count += any;
        }
        return count;
    };
    ASSERT_EQ(heard(), 5);
    Race::RaceScene::PauseGame(true);
    EXPECT_EQ(heard(), 0);
    Race::RaceScene::PauseGame(false);
    EXPECT_EQ(heard(), 5);
}

TEST_F(RaceFlowTest, ALeftRaceLeavesNoHandlerForTheNext) {
    auto* first = MakeRace<CheckPoints::TimeRace>("First", 31, 3);
    auto* second = MakeRace<CheckPoints::TimeRace>("Second", 32, 3);
    first->_raceData._time = second->_raceData._time = 60;
    Run(0.1f);
    int entries = 0;
    RaceController::Events().onPointEnter.Subscribe([&](int, int) { ++entries; });
    for (int round = 0; round < 2; ++round) {
        StartAndGo(*first);
        RaceController::Leave();
        Run(0.5f);
    }
    StartAndGo(*second);
    Enter(*second, 0);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(PointsText(), "1/3");
    EXPECT_TRUE(second->_raceData._points[1]->IsCanCollect());
    Enter(*first, 0);  // the left race's points are gone
    EXPECT_EQ(entries, 1);
}

TEST_F(RaceFlowTest, ARestartKeepsCompletedCheckpointsCompleted) {
    auto* trap = Add<CheckPoints::SpeedCheckPoint>("Trap");
    trap->_id = 5;
    trap->_threshold = 60;
    manager->_checkPoints.push_back(trap);
    auto* race = MakeRace<CheckPoints::TimeRace>("Sprint", 33, 3);
    race->_raceData._time = 60;
    Run(0.1f);
    trap->Judge(80);
    ASSERT_TRUE(trap->IsCompleted());
    const int balance = BankAccount::GetBalance(CurrencyType::Soft);
    StartAndGo(*race);
    Enter(*race, 0);
    RaceController::Restart();
    Run(7);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Running);
    EXPECT_TRUE(race->_raceData._points[0]->IsCanCollect()) << "the restart lights the first point";
    EXPECT_EQ(PointsText(), "0/3");
    RaceController::Leave();
    EXPECT_FALSE(trap->GetObject().ActiveSelf());
    EXPECT_TRUE(race->GetObject().ActiveSelf());
    EXPECT_EQ(manager->CompletedPoints(), 1);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), balance);
}

// A drive that ends before the player has answered the reward offer, in the
// finish banner or with the offer open, pays the won reward once, single.
TEST_F(RaceFlowTest, LeavingTheDriveBeforeTheOfferIsAnsweredStillPays) {
    struct Case {
        const char* name;
        float after;  // seconds from the finish to the end of the drive
        bool answer;  // the single reward taken first
    };
    const Case cases[] = {
        {"in the finish banner", 0.5f, false},
        {"with the offer open", 1.5f, false},
        {"after taking the single reward", 1.5f, true},
    };
    int id = 40;
    for (const Case& c : cases) {
        auto* race = MakeRace<CheckPoints::TimeRace>("Sprint" + std::to_string(id), id, 1);
        ++id;
        race->_raceData._time = 60;
        Run(0.1f);
        const int balance = BankAccount::GetBalance(CurrencyType::Soft);
        StartAndGo(*race);
        Enter(*race, 0);
        ASSERT_EQ(RaceController::instance()->CurrentPhase(), Phase::Won) << c.name;
        Run(c.after);
        if (c.answer) panels->DoubleReward()->OnNoClick();
        Race::RaceScene::ExitGame();
        EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), balance + 500) << c.name;
        EXPECT_FALSE(panels->DoubleReward()->IsShown()) << c.name;
        Run(2);
        EXPECT_FALSE(panels->DoubleReward()->IsShown()) << c.name;
        EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), balance + 500) << c.name;
    }
}

// No race opens the continue question yet; however it closes, its amount
// is paid once and the matching handler runs.
TEST_F(RaceFlowTest, TheContinueQuestionPaysHoweverItCloses) {
    auto* window = world.FindObjectOfType<ContinueRaceWindow>(true);
    ASSERT_TRUE(window);
    enum class Close { Yes, No, Back, Hidden };
    struct Case {
        const char* name;
        Close close;
        int yes, no;
    };
    const Case cases[] = {
        {"yes", Close::Yes, 1, 0},
        {"no", Close::No, 0, 1},
        {"back key", Close::Back, 0, 1},
        {"hidden", Close::Hidden, 0, 0},
    };
    for (const Case& c : cases) {
        int yes = 0, no = 0;
        const int balance = BankAccount::GetBalance(CurrencyType::Soft);
        ContinueRaceWindow::ShowWindow([&] { ++yes; }, [&] { ++no; }, 300);
        Run(0.05f);
        ASSERT_TRUE(window->isShown) << c.name;
        switch (c.close) {
            case Close::Yes:
                window->OnButtonYesClick();
                break;
            case Close::No:
                window->OnButtonNoClick();
                break;
            case Close::Back:
                window->OnBack();
                break;
            case Close::Hidden:
                WindowManager::Instance()->HideWindow(typeid(ContinueRaceWindow));
                break;
        }
        WindowManager::Instance()->HideWindow(typeid(ContinueRaceWindow));  // hidden already
        Run(0.05f);
        EXPECT_FALSE(window->isShown) << c.name;
        EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), balance + 300) << c.name;
        EXPECT_EQ(yes, c.yes) << c.name;
        EXPECT_EQ(no, c.no) << c.name;
    }
}

TEST_F(RaceFlowTest, PauseDistancesInTheChosenUnit) {
    auto* window = world.FindObjectOfType<PauseWindow>(true);
    ASSERT_TRUE(window);
    struct Case {
        OptionSettings::SettingUnits::MeasurementSystem units;
        const char* shown;
    };
    const Case cases[] = {
        {OptionSettings::SettingUnits::MeasurementSystem::KM, "1234.50 "},
        {OptionSettings::SettingUnits::MeasurementSystem::Mile, "767.08 "},
    };
    for (const Case& c : cases) {
        SettingsController::Units().CurrentUnits = c.units;
        PauseWindow::Show();
        Run(0.1f);
        EXPECT_EQ(window->ValueToUnitsText(1234.5f).rfind(c.shown, 0), 0u)
            << window->ValueToUnitsText(1234.5f);
        window->Hide();
        Run(0.1f);
    }
}

}  // namespace
