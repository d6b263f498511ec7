/*
 * Checks the player counters and the stored day of the last launch on a real preferences database
 * in the profile folder. Tests write through PlayerStat and read the database directly, with the
 * day taken from a clock the fixture can move.
 */
#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "framework/utilities/PlayerPrefs.h"
#include "services/stats/PlayerStat.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using namespace std::chrono;

class PlayerStatTest : public testing::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        prefs = std::make_unique<engine::Prefs>(profile / "prefs.db");
        PlayerPrefs::Attach(prefs.get());
        Hooks().now = [this] { return clock; };
    }
    void TearDown() override {
        // Detached before the database is released, so PlayerPrefs is not left with a pointer to a
        // destroyed object.
        PlayerPrefs::Attach(nullptr);
        prefs.reset();
        ServicesFixture::TearDown();
    }
    std::unique_ptr<engine::Prefs> prefs;
    system_clock::time_point clock = system_clock::now();
};

TEST_F(PlayerStatTest, CountersAddAndPersist) {
    EXPECT_EQ(PlayerStat::CountAppLogin(), 0);
    EXPECT_FALSE(prefs->HasKey("DayLastEnteringInApp")) << "the default date is today";
    for (int i = 0; i < 3; ++i)
        PlayerStat::AddCountMatch(1);
    PlayerStat::AddCountAppLogin(1);
    EXPECT_EQ(PlayerStat::CountMatch(), 3);
    EXPECT_EQ(prefs->GetInt("CountMatch"), 3);
    EXPECT_EQ(prefs->GetInt("CountAppLogin"), 1);
}

TEST_F(PlayerStatTest, ReadingLaunchesOnANewDayStoresTheDay) {
    PlayerStat::SetDayLastEnteringInApp(PlayerStat::Today());
    std::string first = prefs->GetString("DayLastEnteringInApp");
    PlayerStat::CountAppLogin();
    EXPECT_EQ(prefs->GetString("DayLastEnteringInApp"), first);
    // Moves the hooked clock to another date. Merely reading the launch count then stores the new
    // day, while the earlier read on the same day left the text unchanged.
    clock += hours(24);
    PlayerStat::CountAppLogin();
    EXPECT_NE(prefs->GetString("DayLastEnteringInApp"), first);
    EXPECT_EQ(prefs->GetString("DayLastEnteringInApp"), PlayerStat::Today());
}

}  // namespace
}  // namespace services
