/*
 * Checks when the morning and evening reminders are due and when they are stored or cancelled. The
 * fixture replaces the clock and the translator with hooks that read its own members, so a test
 * changes the time or the language by assigning to a field. The manager is a component in the
 * world and reacts to pause, resume and quit, but it schedules nothing until the main menu scene
 * has been loaded. Stored() shows what the file-backed platform holds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Notifications.h"
#include "services/notifications/NotificationsManager.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using namespace std::chrono;

// Local time is UTC here, so the hours below read as written.
system_clock::time_point At(int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // The tm structure counts months from 0, so 4 is May, and years from 1900.
    t.tm_mon = 4;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Reads the fields as UTC whatever the time zone of the machine is.
    return system_clock::from_time_t(timegm(&t));
}

class NotificationsTest : public testing::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ before any local time is worked out.
        tzset();
        Hooks().now = [this] { return now; };
        Hooks().localize = [this](std::string_view key) {
            return language + ":" + std::string(key);
        };
        auto* object = world.CreateObject("ServiceHost");
        manager = object->AddComponent<NotificationsManager>();
        manager->Init();
        Frame();
    }
    const engine::FileNotifications& Stored() {
        // The cast relies on the platform being the file-backed one in these tests.
        return static_cast<engine::FileNotifications&>(NotificationsManager::Platform());
    }

    system_clock::time_point now = At(1, 14, 37, 22);
    std::string language = "en";
    NotificationsManager* manager = nullptr;
};

TEST_F(NotificationsTest, RemindersComeAtTheNextMorningAndEveningNeverInThePast) {
    struct Case {
        system_clock::time_point now, morning, evening;
    };
    // The hour is set and the minutes become 0, but the seconds of the current time stay: 14:37:22
    // gives 20:00:22 today and 10:00:22 tomorrow. Once the hour of the day has been reached the
    // reminder moves to the next day, so exactly 10:00:00 already gives tomorrow, while 9:59:59
    // gives 10:00:59 today.
    const Case cases[] = {
        {At(1, 14, 37, 22), At(2, 10, 0, 22), At(1, 20, 0, 22)},
        {At(1, 21, 5, 0), At(2, 10, 0, 0), At(2, 20, 0, 0)},
        {At(1, 10, 25, 9), At(2, 10, 0, 9), At(1, 20, 0, 9)},  // 10:00 has passed today
        {At(1, 10, 0, 0), At(2, 10, 0, 0), At(1, 20, 0, 0)},
        {At(1, 9, 59, 59), At(1, 10, 0, 59), At(1, 20, 0, 59)},
    };
    for (const Case& c : cases) {
        now = c.now;
        auto morning = NotificationsManager::CalculateDateTime(10);
        auto evening = NotificationsManager::CalculateDateTime(20);
        EXPECT_EQ(engine::FileNotifications::FormatTime(morning),
                  engine::FileNotifications::FormatTime(c.morning));
        EXPECT_EQ(engine::FileNotifications::FormatTime(evening),
                  engine::FileNotifications::FormatTime(c.evening));
        EXPECT_GT(morning, now);
        EXPECT_GT(evening, now);
    }
}

TEST_F(NotificationsTest, SuspendSchedulesInTheCurrentLanguageAndResumeCancels) {
    world.ApplicationPause(true);
    EXPECT_TRUE(Stored().Pending().empty()) << "nothing before the main menu";

    engine::SceneManager::sceneLoaded().Raise("MainMenu");
    world.ApplicationPause(true);
    ASSERT_EQ(Stored().Pending().size(), 2u);
    const auto& morning = Stored().Pending()[0].notification;
    EXPECT_EQ(morning.title, "en:notifications.morning.title");
    EXPECT_EQ(morning.text, "en:notifications.morning.text");
    EXPECT_EQ(morning.smallIcon, "icon_small");
    EXPECT_EQ(morning.largeIcon, "icon_large");
    EXPECT_EQ(Stored().Pending()[1].notification.title, "en:notifications.evening.title");
    EXPECT_EQ(Stored().Pending()[0].channel, "ChannelId");
    EXPECT_EQ(Stored().Channels().at(0).importance, 4);

    world.ApplicationPause(false);
    EXPECT_TRUE(Stored().Pending().empty());

    language = "ru";
    // Pausing twice without a resume must replace the stored pair, not add a second one.
    world.ApplicationPause(true);
    world.ApplicationPause(true);
    ASSERT_EQ(Stored().Pending().size(), 2u) << "never more than a pair";
    EXPECT_EQ(Stored().Pending()[0].notification.title, "ru:notifications.morning.title");

    world.ApplicationPause(false);
    // The resume before it has emptied the list, so the pair found now comes from quitting alone.
    world.ApplicationQuit();
    EXPECT_EQ(Stored().Pending().size(), 2u);
    // Kept in the profile folder for the system to fire.
    EXPECT_EQ(engine::FileNotifications(profile / "reminders.json").Pending().size(), 2u);
}

}  // namespace
}  // namespace services
