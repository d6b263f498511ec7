/*
 * Schedules a morning and an evening reminder for the time the player is away. Init registers the
 * channel and listens for scene loads; the first main menu load sets a per-run flag, and until
 * then pause and quit do nothing. From then on pausing or quitting cancels everything and
 * schedules a new pair, and resuming cancels it. Scheduling, cancelling and status queries all go
 * through one replaceable platform object.
 */
#include "services/notifications/NotificationsManager.h"

#include <ctime>

#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "services/ServiceHooks.h"

namespace services {
namespace {

struct State {
    bool initialized = false;  // the main menu has been shown in this run
    engine::Connection sceneLoaded;
};

State& Current() {
    static engine::Static<State> state;
    return *state;
}

// The slot registers its own reset once, on first use. A statics reset empties it, after which
// Platform() builds the default file-backed object again unless SetPlatform has filled the slot
// first.
std::unique_ptr<engine::Notifications>& PlatformSlot() {
    static std::unique_ptr<engine::Notifications> platform = [] {
        engine::OnResetStatics([] { platform.reset(); });
        return std::unique_ptr<engine::Notifications>();
    }();
    return platform;
}

}  // namespace

engine::Notifications& NotificationsManager::Platform() {
    auto& platform = PlatformSlot();
    if (!platform)
        platform = std::make_unique<engine::FileNotifications>(ProfileFolder() / "reminders.json");
    return *platform;
}

void NotificationsManager::SetPlatform(std::unique_ptr<engine::Notifications> platform) {
    PlatformSlot() = std::move(platform);
}

bool NotificationsManager::IsInitialized() {
    return Current().initialized;
}

void NotificationsManager::Init() {
    Platform().RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, kHighImportance});
    Current().sceneLoaded = engine::SceneManager::sceneLoaded().Subscribe(
        *this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void NotificationsManager::OnSceneLoaded(const std::string& scene) {
    auto& state = Current();
    if (scene != kMainMenuScene || state.initialized) return;
    state.initialized = true;
    engine::SceneManager::sceneLoaded().Unsubscribe(state.sceneLoaded);
}

void NotificationsManager::OnApplicationPause(bool paused) {
    // Before the main menu has been shown, a pause or resume leaves reminders that are already
    // scheduled as they are.
    if (!IsInitialized()) return;
    if (paused)
        CreateReminderNotifications();
    else
        RemoveAllNotifications();
}

void NotificationsManager::OnApplicationQuit() {
    if (IsInitialized()) CreateReminderNotifications();
}

void NotificationsManager::CreateReminderNotifications() {
    // Cancelling first keeps a single pair when a quit follows a pause, since both come here.
    RemoveAllNotifications();
    CreateNotification(Notifications::GoodMorning, CalculateDateTime(MORNING_HOUR));
    CreateNotification(Notifications::GoodEvening, CalculateDateTime(EVENING_HOUR));
}

void NotificationsManager::RemoveAllNotifications() {
    Platform().CancelAll();
}

std::chrono::system_clock::time_point NotificationsManager::CalculateDateTime(int borderHours) {
    using namespace std::chrono;
    system_clock::time_point now = Now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // At 14:30:15 with border hour 10 the difference is -4 and becomes 20; adding 20 h and taking
    // off 30 min gives 10:00:15 tomorrow. At 20:30 with border hour 20 the result is 20:00 today,
    // already past, so a day is added below.
    int hoursAhead = borderHours - local.tm_hour;
    if (hoursAhead < 0) hoursAhead += 24;
    system_clock::time_point fire = now + hours(hoursAhead) - minutes(local.tm_min);
    // The border hour itself has begun already: its reminder is tomorrow's.
    if (fire <= now) fire += hours(24);
    return fire;
}

void NotificationsManager::CreateNotification(Notifications kind,
                                              std::chrono::system_clock::time_point fireTime) {
    // Any kind but GoodMorning takes the evening texts.
    bool morning = kind == Notifications::GoodMorning;
    engine::LocalNotification notification;
    // Texts of the language current now, so a switch of language is followed.
    notification.title =
        Localize(morning ? MORNING_TITLE_LOCALIZATION_KEY : EVENING_TITLE_LOCALIZATION_KEY);
    notification.text =
        Localize(morning ? MORNING_TEXT_LOCALIZATION_KEY : EVENING_TEXT_LOCALIZATION_KEY);
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.fireTime = fireTime;
    notification.bigTextStyle = true;
    notification.cancelWhenTapped = true;
    Platform().Send(notification, CHANNEL_ID);
}

bool NotificationsManager::IsNotificationScheduled(int id) const {
    return Platform().Status(id) == engine::NotificationStatus::Scheduled;
}

}  // namespace services
