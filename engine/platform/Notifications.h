#pragma once
// Local reminders that the system would show at a set time while the game is
// in the background. The local implementation keeps the channels and the
// scheduled reminders, with their fire times, in a JSON file in the profile
// folder; no notification service of the system is attached.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 4: high
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    bool bigTextStyle = false;
    bool cancelWhenTapped = true;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a reminder on a registered channel; returns its id, or -1.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus Status(int id) const = 0;
};

class FileNotifications : public Notifications {
public:
    struct Scheduled {
        int id;
        std::string channel;
        LocalNotification notification;
    };

    /// Reads what an earlier run left in `file`.
    explicit FileNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    NotificationStatus Status(int id) const override;

    const std::vector<Scheduled>& Pending() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    /// "2024-05-01T10:00:22Z" and back, in UTC with whole seconds.
    static std::string FormatTime(std::chrono::system_clock::time_point time);
    static bool ParseTime(const std::string& text, std::chrono::system_clock::time_point& time);

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine
