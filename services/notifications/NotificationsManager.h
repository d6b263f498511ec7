#pragma once
// The morning and evening reminders. Once the main menu has been shown, going
// to the background or quitting replaces the scheduled reminders with a fresh
// pair, at the next 10:00 and the next 20:00, in the language current at that
// moment; coming back cancels them. No reminder is ever set in the past.

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Notifications.h"
#include "framework/routines/ServiceHost.h"

namespace services {

enum class Notifications { GoodMorning = 0, GoodEvening = 1 };

class NotificationsManager : public Initializable {
public:
    static constexpr const char* MORNING_TITLE_LOCALIZATION_KEY = "notifications.morning.title";
    static constexpr const char* MORNING_TEXT_LOCALIZATION_KEY = "notifications.morning.text";
    static constexpr const char* EVENING_TITLE_LOCALIZATION_KEY = "notifications.evening.title";
    static constexpr const char* EVENING_TEXT_LOCALIZATION_KEY = "notifications.evening.text";
    static constexpr int MORNING_HOUR = 10;
    static constexpr int EVENING_HOUR = 20;
    static constexpr const char* CHANNEL_ID = "ChannelId";
    static constexpr const char* CHANNEL_NAME = "Notifications";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int kHighImportance = 4;
    static constexpr const char* SMALL_ICON = "icon_small";
    static constexpr const char* LARGE_ICON = "icon_large";
    static constexpr const char* kMainMenuScene = "MainMenu";

    /// Registers the channel and waits for the main menu.
    void Init() override;

    void CreateReminderNotifications();
    void RemoveAllNotifications();
    /// The next time, from now, at `borderHours` o'clock local time with the
    /// current seconds; never at or before now.
    static std::chrono::system_clock::time_point CalculateDateTime(int borderHours);
    void CreateNotification(Notifications kind, std::chrono::system_clock::time_point fireTime);
    bool IsNotificationScheduled(int id) const;

    static bool IsInitialized();

    /// Where reminders go; made on first use as the profile folder's
    /// "reminders.json".
    static engine::Notifications& Platform();
    static void SetPlatform(std::unique_ptr<engine::Notifications> platform);

private:
    void OnSceneLoaded(const std::string& scene);
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace services
