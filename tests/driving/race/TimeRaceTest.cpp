/*
 * Drives a three-point time race through its life by simulated time and checks the phase, events,
 * windows and money at each stage. Saying yes to the start begins a fade; at its dark midpoint the
 * race is prepared, then a countdown leads to the running phase. From there the race is won by
 * entering the points in order, or lost when the 60-second clock runs out. The waits are
 * cumulative and sit close to either side of each change, so altering a fade, countdown or window
 * duration means adjusting them together.
 */
#include "driving/race/TimeRaceController.h"

#include "RaceFixture.h"
#include "driving/race/RaceState.h"
#include "engine/platform/PlayerPrefs.h"
#include "garage/wallet/BankAccount.h"

namespace {

using Race::RaceController;
using Phase = Race::RaceController::Phase;

class TimeRaceTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        race = MakeRace<CheckPoints::TimeRace>("Sprint", 12, 3);
        race->_raceData._time = 60;
        Run(0.1f);
    }
    // Through the fade and the countdown to the start.
    void StartAndGo() {
        // The race starts about 6.1 seconds after yes, and the two waits add up to 6.2. An ASSERT
        // that fails in here leaves only this helper, not the test that called it.
        race->OnYesClick();
        Run(1.2f);  // past the dark midpoint
        ASSERT_EQ(RaceController::instance()->CurrentPhase(), Phase::Countdown);
        Run(5);
        ASSERT_EQ(RaceController::instance()->CurrentPhase(), Phase::Running);
    }
    CheckPoints::TimeRace* race = nullptr;
};

// Measured from yes, the stops are at 0.9 and 1.1 seconds around the midpoint, 2.1 at the end of
// the fade, then 5.8 and 6.3 around the start.
TEST_F(TimeRaceTest, PreparesAtTheDarkMidpointAndStartsAfterTheCountdown) {
    int prepared = 0, started = 0;
    RaceController::Events().onPrepare.Subscribe([&](RaceController&) { ++prepared; });
    RaceController::Events().onStart.Subscribe([&](RaceController&) { ++started; });
    race->OnYesClick();
    EXPECT_FALSE(race->GetObject().ActiveSelf()) << "the start checkpoint is quiet during its race";
    Run(0.9f);
    EXPECT_EQ(prepared, 0);
    Run(0.2f);
    EXPECT_EQ(prepared, 1);
    Run(0.1f);
    // The car stands 3 m right of the start, facing along it; the first point is lit.
    EXPECT_NEAR(car->GetTransform().Position().x, 3.0f, 0.05f);
    // Height is not checked, only the place on the ground.
    EXPECT_NEAR(car->GetTransform().Position().z, 0.0f, 0.05f);
    EXPECT_TRUE(race->_raceData._points[0]->IsCanCollect());
    EXPECT_FALSE(race->_raceData._points[1]->IsCanCollect());
    Run(0.9f);  // the fade ends: ready, then 3, 2, 1
    EXPECT_EQ(started, 0);
    Run(3.7f);  // ready for a second, then three digits of a second each
    EXPECT_EQ(started, 0);
    Run(0.5f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Race::RaceStateJson()["phase"], "running");
}

TEST_F(TimeRaceTest, ThePlayerCollectsOnlyTheLitPointAndTheLastOneWins) {
    StartAndGo();
    // Taken before the win so that the payment is checked as a difference, whatever the balance
    // was.
    const int before = BankAccount::GetBalance(CurrencyType::Soft);
    Enter(*race, 1);  // not lit yet: nothing
    EXPECT_EQ(race->_raceData._points[1]->GetObject().ActiveSelf(), true);
    EXPECT_FALSE(race->_raceData._points[1]->IsCanCollect());
    Enter(*race, 0);
    EXPECT_TRUE(race->_raceData._points[1]->IsCanCollect());
    Enter(*race, 1);
    Enter(*race, 2);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Won);
    // The win is also stored in the preferences under the race's own key.
    EXPECT_TRUE(engine::PlayerPrefs::GetInt(race->PrefsKey()) != 0) << race->PrefsKey();
    EXPECT_TRUE(race->IsCompleted());
    // Looks at 0.5 and 1.1 seconds after the win: the finish window is up at the first and
    // replaced by the double reward at the second.
    Run(0.5f);
    EXPECT_TRUE(FinishWindow::IsShown());
    Run(0.6f);
    EXPECT_FALSE(FinishWindow::IsShown());
    ASSERT_TRUE(panels->DoubleReward()->IsShown());
    panels->DoubleReward()->OnNoClick();
    panels->DoubleReward()->OnNoClick();  // a second press pays nothing more
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), before + 500);
    // The repeated press must not count as a second victory either.
    EXPECT_EQ(RaceController::VictoryWithoutAdNumber(), 1);
    EXPECT_FALSE(race->GetObject().ActiveSelf()) << "a won start stays completed";
}

TEST_F(TimeRaceTest, TheClockRunsOutAndNoEndsTheRaceAsLost) {
    bool lost = false;
    // The flag starts false, so it turns true only when the completion event arrives with won
    // false.
    RaceController::Events().onComplete.Subscribe([&](RaceController&, bool won) { lost = !won; });
    StartAndGo();
    // The start comes after 5.8 seconds and StartAndGo stops at 6.2, so at most 0.4 seconds are
    // used: 59.9 here is still inside the limit, and one more second is past it.
    Run(59.5f);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Running);
    Run(1.0f);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Lost);
    ASSERT_TRUE(RestartQuestionWindow::IsShown());
    question->OnBack();  // the back key is a no
    EXPECT_TRUE(lost);
    EXPECT_TRUE(race->GetObject().ActiveSelf()) << "a lost start is offered again";
    EXPECT_FALSE(race->IsCompleted());
}

TEST_F(TimeRaceTest, LeavingBeforeTheMidpointPreparesNothing) {
    int prepared = 0, left = 0;
    RaceController::Events().onPrepare.Subscribe([&](RaceController&) { ++prepared; });
    RaceController::Events().onLeave.Subscribe([&](RaceController&) { ++left; });
    const glm::vec3 where = car->GetTransform().Position();
    race->OnYesClick();
    Run(0.5f);
    RaceController::Restart();  // ignored during the fade
    RaceController::Leave();
    // Runs well beyond the moment the midpoint would have come, so a preparation still pending
    // after Leave would be counted.
    Run(3);
    EXPECT_EQ(prepared, 0);
    EXPECT_EQ(left, 1);
    const glm::vec3 moved = car->GetTransform().Position() - where;
    // Only x and z are compared, so a car settling on its wheels does not count as moved.
    EXPECT_LT(glm::length(glm::vec2(moved.x, moved.z)), 0.3f);
    EXPECT_TRUE(race->GetObject().ActiveSelf());
    EXPECT_TRUE(Race::RaceStateJson().is_null());
}

TEST_F(TimeRaceTest, RetryStartsAFreshClock) {
    StartAndGo();
    Run(61);
    ASSERT_TRUE(RestartQuestionWindow::IsShown());
    question->OnButtonYesClick();
    Run(6.5f);
    ASSERT_EQ(RaceController::instance()->CurrentPhase(), Phase::Running);
    // The new countdown ends about 0.4 seconds before this, leaving some 59.6 on the clock. Time
    // carried over from the lost run would leave nothing.
    EXPECT_NEAR(Race::TimeRaceController::Instance().TimeLeft(), 60.0f, 1.0f);
    Enter(*race, 0);
    Enter(*race, 1);
    Enter(*race, 2);
    EXPECT_EQ(RaceController::instance()->CurrentPhase(), Phase::Won);
}

}  // namespace
