/*
 * Drives the daily reward calendar through a clock the test moves by hand, and checks what is
 * paid, what is stored and which day comes next. The fixture's data gives four days and a starting
 * balance of 1000. Progress lives in the store, the last date under "LDD" and the last day's index
 * under "LDN", so it must survive Restart.
 */
#include "garage/rewards/RewardManager.h"

#include <gtest/gtest.h>

#include "garage/wallet/BankAccount.h"
#include "tests/garage/GarageFixture.h"

using namespace std::chrono;
using Reward::RewardManager;

namespace {

class RewardManagerTest : public GarageFixture {
protected:
    // Fetched anew on each use and not kept, because Restart and Forget come between the calls.
    static RewardManager& Calendar() { return RewardManager::Instance(); }
    static int Soft() { return BankAccount::GetBalance(CurrencyType::Soft); }
    static int Hard() { return BankAccount::GetBalance(CurrencyType::Hard); }
    std::vector<bool> Given() {
        std::vector<bool> given;
        for (int day = 0; day < Calendar().DayCount(); ++day)
            given.push_back(Calendar().IsDayGiven(day));
        return given;
    }
};

TEST_F(RewardManagerTest, TheFirstGiftIsDueAtOnceAndEachNextOneAFullDayAfterTheClaim) {
    EXPECT_EQ(Calendar().AvailableRewardDayIndex(), 0);
    // The first use stores a date exactly one day back. Exactly 24 hours is not yet enough, so the
    // gift becomes due a second later.
    EXPECT_EQ(store->GetString("LDD"), "03/09/2026 10:00:00");
    EXPECT_FALSE(Calendar().IsDailyRewardAvailable()) << "a full day, not a moment less";
    Advance(seconds(1));
    ASSERT_TRUE(Calendar().IsDailyRewardAvailable());
    EXPECT_EQ(Calendar().AvailableRewardDayIndex(), 0);

    Advance(hours(2));  // claimed at 12:00
    EXPECT_TRUE(Calendar().AddRewardToUser(0));
    EXPECT_EQ(Soft(), 1100);
    EXPECT_EQ(store->GetString("LDD"), "03/10/2026 12:00:01");
    EXPECT_EQ(store->GetInt("LDN"), 0);
    EXPECT_EQ(store->GetInt("LDG"), 0);
    EXPECT_FALSE(Calendar().AddRewardToUser(1)) << "not due yet";

    // The claim was at 12:00:01, so this is 02:00:01 on the next date. The 10 hours and 1 second
    // that follow bring it to 24 hours and 1 second after the claim.
    Advance(hours(14));  // midnight: a new date, but not a full day
    EXPECT_FALSE(Calendar().IsDailyRewardAvailable());
    Advance(hours(10) + seconds(1));
    EXPECT_TRUE(Calendar().IsDailyRewardAvailable());
    EXPECT_FALSE(Calendar().AddRewardToUser(2)) << "days are claimed in order";
    EXPECT_EQ(Hard(), 0);

    Restart();
    EXPECT_EQ(Calendar().AvailableRewardDayIndex(), 1);
    EXPECT_TRUE(Calendar().AddRewardToUser(1));
    EXPECT_EQ(Hard(), 2);
    EXPECT_EQ(Given(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(RewardManagerTest, AfterTheLastDayTheCalendarStartsAgainAtTheFirst) {
    int collected = 0;
    Calendar().OnRewardCollected.Subscribe([&] { ++collected; });
    Advance(seconds(1));
    for (int day = 0; day < 4; ++day) {
        ASSERT_TRUE(Calendar().AddRewardToUser(day)) << day;
        Advance(hours(25));  // a missed hour or a missed day make no difference
        if (day == 1) Advance(hours(72));
    }
    EXPECT_EQ(collected, 4);
    // 1000 to start with, 100 for the first day and 400 for the fourth; the second day pays hard
    // currency.
    EXPECT_EQ(Soft(), 1500) << "day 3 pays a kind that is not currency";
    EXPECT_EQ(Calendar().AvailableRewardDayIndex(), 0);
    EXPECT_EQ(Given(), (std::vector<bool>{false, false, false, false})) << "a new cycle is open";

    EXPECT_TRUE(Calendar().AddRewardToUser(0));
    EXPECT_EQ(Soft(), 1600);
    // Claim the rest of the cycle and look before the next one opens.
    for (int day = 1; day < 4; ++day) {
        Advance(hours(25));
        ASSERT_TRUE(Calendar().AddRewardToUser(day));
    }
    // Read straight after the last claim, with no time added, so the finished cycle still shows as
    // given. Above, 25 hours had passed and the days were already cleared.
    EXPECT_EQ(Given(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RewardManagerTest, UnreadableOrOutOfRangeStoredValuesAndAClockSetBackDoNotStopTheCalendar) {
    // An empty text, a date without a time, a month 13, plain garbage and a 30 February: each must
    // be treated like a first run, due one second later.
    for (const char* stored :
         {"", "12/18/2026", "13/01/2026 10:00:00", "garbage!!", "02/30/2026 10:00:00"}) {
        Restart();
        SetClock("2026-03-10T10:00:00");
        store->SetString("LDD", stored);
        store->SetInt("LDN", 99);
        // Drops the calendar held in memory so that the next call reads the values just written.
        RewardManager::Forget();
        EXPECT_EQ(Calendar().AvailableRewardDayIndex(), 0) << stored;
        Advance(seconds(1));
        EXPECT_TRUE(Calendar().IsDailyRewardAvailable()) << stored;
        EXPECT_EQ(Calendar().LastDayRewardNumber(), 3) << "past the end counts as the end";
    }

    ASSERT_TRUE(Calendar().AddRewardToUser(0));
    SetClock("2026-01-01T09:00:00");  // the clock goes back more than two months
    EXPECT_FALSE(Calendar().IsDailyRewardAvailable());
    // The check itself moves the stored date, which now lies in the future, back to the present,
    // so the wait starts over from there.
    EXPECT_EQ(store->GetString("LDD"), "01/01/2026 09:00:00");
    Advance(hours(24) + seconds(1));
    EXPECT_TRUE(Calendar().IsDailyRewardAvailable()) << "one day from the change, not two months";
}

}  // namespace
