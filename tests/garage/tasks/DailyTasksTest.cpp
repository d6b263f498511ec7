/*
 * Drives the daily-task handler through the events that play raises and checks what it shows, pays
 * and stores. Races finish through FinishLine, coins move through BankAccount, and some rounds are
 * raised on mv_EventHandler directly; the tests then read progress back by kind. The stored DTK
 * string is checked or planted around a Restart, and the clock is moved by hand to reach a new
 * day.
 */
#include "garage/tasks/DailyTasksHandler.h"

#include <gtest/gtest.h>

#include <set>

#include "driving/race/RaceController.h"
#include "framework/utilities/mv_EventHandler.h"
#include "garage/DriveHooks.h"
#include "garage/wallet/BankAccount.h"
#include "tests/garage/GarageFixture.h"

using namespace std::chrono;
using namespace DailyTasks;

namespace {

// A race reduced to its finish line.
struct FinishLine : Race::RaceController {
    glm::vec3 MyOffset() const override { return {}; }
    // The phase is set before the event goes out, because listeners are handed only the race and
    // must read from it whether it was won.
    void Cross(bool won) {
        phase_ = won ? Phase::Won : Phase::Lost;
        Events().OnFinish(*this);
    }
};

class DailyTasksTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // Four entries cover only three kinds, as type 3 stands twice, so three tasks of different
        // kinds need both other entries and one of the type 3 ones. An entry's place here, counted
        // from 0, is the first number of a stored task line.
        Write("DailyTasksData.json", R"({"type": "DailyTasksData", "allTasks": [
            {"type": 0, "maxProgress": 2, "reward": {"type": 1, "count": 5}},
            {"type": 3, "maxProgress": 10, "reward": {"type": 0, "count": 300}},
            {"type": 4, "maxProgress": 500, "reward": {"type": 0, "count": 250}},
            {"type": 3, "maxProgress": 3, "reward": {"type": 0, "count": 100}}]})");
    }
    static DailyTasksHandler& Tasks() { return DailyTasksHandler::Instance(); }
    static int Slot(DailyTaskType type) {
        const auto& tasks = Tasks().GetCurrentTasks();
        for (size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].type == type) return int(i);
        return -1;
    }
    // The kind must be among the current tasks: Slot's -1 would turn into a huge index here.
    static const DailyTaskItem& Task(DailyTaskType type) {
        return Tasks().Tasks()[size_t(Slot(type))];
    }
    static std::set<DailyTaskType> Kinds() {
        std::set<DailyTaskType> kinds;
        for (const auto& task : Tasks().Tasks())
            kinds.insert(task.type);
        return kinds;
    }
};

TEST_F(DailyTasksTest, ANewPlayerGetsThreeTasksOfThreeKindsThatReadBackTheSame) {
    ASSERT_EQ(Tasks().GetCurrentTasks().size(), 3u);
    EXPECT_EQ(Kinds().size(), 3u);
    std::string stored = store->GetString("DTK");
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 3);
    EXPECT_EQ(stored.back(), '\n');

    // One finished round puts a progress of 1 into the list, so the check after the restart cannot
    // pass on a newly drawn list.
    mv_EventHandler::OnRoundEndEvent();
    Restart();
    EXPECT_EQ(store->GetString("DTK"), Tasks().Tasks()[0].Serialize() + "\n" +
                                           Tasks().Tasks()[1].Serialize() + "\n" +
                                           Tasks().Tasks()[2].Serialize() + "\n");
    EXPECT_EQ(Task(DailyTaskType::EndMatch).Progress, 1);
    EXPECT_GT(Task(DailyTaskType::VictoryMatch).reward.count, 0) << "rewards come from the list";
}

TEST_F(DailyTasksTest, FinishedAndWonRacesAndSoftCurrencyEarnedMoveTasksOn) {
    Tasks();
    FinishLine race;
    {
        engine::Tracked drive;
        garage::CountRaceRounds(drive);
        race.Cross(false);
        race.Cross(true);
    }
    race.Cross(true);  // after the drive: heard by nobody
    EXPECT_EQ(Task(DailyTaskType::EndMatch).Progress, 2) << "lost and won races both finish";
    EXPECT_EQ(Task(DailyTaskType::VictoryMatch).Progress, 1) << "only the won one wins";
    mv_EventHandler::OnWinRoundEvent();
    mv_EventHandler::OnWinRoundEvent();
    BankAccount::AddValue(CurrencyType::Soft, 120);
    BankAccount::AddValue(CurrencyType::Hard, 50);  // not soft
    BankAccount::TryBuy(CurrencyType::Soft, 300);   // a charge earns nothing
    EXPECT_EQ(Task(DailyTaskType::VictoryMatch).Progress, 2) << "stops at the target";
    EXPECT_TRUE(Task(DailyTaskType::VictoryMatch).IsCanEnd());
    EXPECT_EQ(Task(DailyTaskType::GetCurrency).Progress, 120);
}

TEST_F(DailyTasksTest, ADriveCountsEvenBeforeTheTaskWindowWasEverOpened) {
    // No handler is touched before the race and the credit, so both must be counted without an
    // earlier call to Tasks().
    FinishLine race;
    engine::Tracked drive;
    garage::CountRaceRounds(drive);
    race.Cross(true);
    BankAccount::AddValue(CurrencyType::Soft, 40);
    EXPECT_EQ(Task(DailyTaskType::EndMatch).Progress, 1);
    EXPECT_EQ(Task(DailyTaskType::VictoryMatch).Progress, 1);
    EXPECT_EQ(Task(DailyTaskType::GetCurrency).Progress, 40);
}

TEST_F(DailyTasksTest, AReachedTaskPaysOnceAndIsReplacedOnTheNextCalendarDayOnly) {
    SetClock("2026-12-31T20:00:00");
    Tasks();
    mv_EventHandler::OnWinRoundEvent();
    int victory = Slot(DailyTaskType::VictoryMatch);
    EXPECT_FALSE(Tasks().GetReward(victory)) << "not reached";
    mv_EventHandler::OnWinRoundEvent();
    mv_EventHandler::OnRoundEndEvent();
    EXPECT_TRUE(Tasks().GetReward(victory));
    EXPECT_FALSE(Tasks().GetReward(victory)) << "pays once";
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Hard), 5);
    EXPECT_EQ(store->GetInt("TEDK"), 365);

    Advance(hours(3));  // 23:00, the same day
    EXPECT_TRUE(Tasks().GetCurrentTasks()[size_t(victory)].IsFinished);
    Restart();
    // 20:00 plus 3 and 2 hours gives 01:00. The day of the year drops from 365 to 1, so a test for
    // a larger number would miss the change.
    Advance(hours(2));  // 1 January: a new year, a new day
    const auto& tasks = Tasks().GetCurrentTasks();
    EXPECT_FALSE(tasks[size_t(victory)].IsFinished);
    EXPECT_EQ(tasks[size_t(victory)].Progress, 0);
    EXPECT_EQ(Task(DailyTaskType::EndMatch).Progress, 1) << "unfinished tasks keep their progress";
    EXPECT_EQ(Kinds().size(), 3u);
}

TEST_F(DailyTasksTest, StoredLinesThatCannotServeAreDroppedAndTheRestKept) {
    // Fields are entry, kind, progress, target and finished flag: the first line is entry 1, kind
    // 3, progress 4 of 10. The list must still come out as three tasks of three kinds, so new
    // draws make up for dropped lines.
    store->SetString("DTK",
                     "1;3;4;10;False\n"  // kept
                     "garbage\n"
                     "3;3;1;3;False\n"  // a second task of the same kind
                     "9;0;0;2;False\n"  // no such entry
                     "0;2;0;2;False\n"  // a kind that play never feeds
                     "2;4;7;500;maybe\n");
    const auto& tasks = Tasks().GetCurrentTasks();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].Serialize(), "1;3;4;10;False");
    EXPECT_EQ(tasks[0].reward.count, 300);
    EXPECT_EQ(Kinds().size(), 3u);

    int slot = Slot(DailyTaskType::GetCurrency);
    // The 40 coins give the task progress to lose, so the 0 after the swap proves a reset. The
    // other two slots hold the other kinds, so the swap can only bring GetCurrency back.
    BankAccount::AddValue(CurrencyType::Soft, 40);
    Tasks().ChangeTask(slot);
    EXPECT_EQ(Tasks().Tasks()[size_t(slot)].Progress, 0) << "a swapped task starts afresh";
    EXPECT_EQ(Kinds().size(), 3u);
}

}  // namespace
