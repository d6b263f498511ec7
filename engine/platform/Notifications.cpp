/*
 * Keeps notification channels and scheduled reminders in memory and mirrors them to one JSON file.
 * The constructor reads the file once; after that each change to the lists rewrites it whole
 * through Save, and queries answer from memory. A channel must be registered before Send accepts a
 * reminder for it. File trouble is logged and not passed to the caller, so the lists stay usable
 * without a file.
 */
#include "engine/platform/Notifications.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

FileNotifications::FileNotifications(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

std::string FileNotifications::FormatTime(std::chrono::system_clock::time_point time) {
    // Flooring drops the fraction toward the past, before 1970 too: 10:00:22.9 is written as
    // 10:00:22.
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(time));
}

bool FileNotifications::ParseTime(const std::string& text,
                                  std::chrono::system_clock::time_point& time) {
    std::tm parts{};
    char zone = 0;
    // All seven fields must match, the last being the Z; otherwise `time` is left untouched.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z')
        return false;
    // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4. timegm reads
    // the fields as UTC, where mktime would apply the local zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    time = std::chrono::system_clock::from_time_t(timegm(&parts));
    return true;
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces its entry instead of adding a second one.
    std::erase_if(channels_, [&](const auto& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    Save();
}

int FileNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const auto& c) { return c.id == channelId; });
    if (!known) {
        LogWarning("[Notifications] no channel \"{}\"; the reminder is dropped", channelId);
        return -1;
    }
    // Taken after the channel check, so a refused reminder uses up no id. CancelAll leaves the
    // counter alone and Save stores it, so cancelled ids are not handed out again.
    int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    Save();
    return id;
}

void FileNotifications::CancelAll() {
    scheduled_.clear();
    Save();
}

NotificationStatus FileNotifications::Status(int id) const {
    // An id counts as scheduled while its entry is in the list, which CancelAll empties.
    for (const auto& s : scheduled_)
        if (s.id == id) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void FileNotifications::Save() const {
    Json root;
    root["nextId"] = nextId_;
    root["channels"] = Json::array();
    for (const auto& c : channels_)
        root["channels"].push_back({{"id", c.id},
                                    {"name", c.name},
                                    {"description", c.description},
                                    {"importance", c.importance}});
    root["scheduled"] = Json::array();
    for (const auto& s : scheduled_) {
        const auto& n = s.notification;
        root["scheduled"].push_back({{"id", s.id},
                                     {"channel", s.channel},
                                     {"fireTime", FormatTime(n.fireTime)},
                                     {"title", n.title},
                                     {"text", n.text},
                                     {"smallIcon", n.smallIcon},
                                     {"largeIcon", n.largeIcon},
                                     {"bigTextStyle", n.bigTextStyle},
                                     {"cancelWhenTapped", n.cancelWhenTapped}});
    }
    std::error_code error;
    // The result is not checked here: without the folder the stream below fails to open, and the
    // warning comes from there.
    std::filesystem::create_directories(file_.parent_path(), error);
    // The new content goes to a sibling file and takes the old one's place by rename, so the old
    // file stays whole while the new one is being written.
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    {
        // The inner block closes the stream, and so writes out its buffer, before the rename.
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << root.dump(2) << "\n";
        if (!out) {
            LogWarning("[Notifications] cannot write {}", temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, file_, error);
    if (error) LogWarning("[Notifications] cannot replace {}: {}", file_.string(), error.message());
}

void FileNotifications::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        LogWarning("[Notifications] {} is unreadable; starting empty", file_.string());
        return;
    }
    try {
        nextId_ = root.value("nextId", 1);
        for (const auto& c : root.value("channels", Json::array()))
            channels_.push_back(
                {c.at("id"), c.at("name"), c.at("description"), c.at("importance")});
        for (const auto& s : root.value("scheduled", Json::array())) {
            // The empty braces hold the place of fireTime in the member order. ParseTime fills it,
            // and a reminder whose time does not parse is skipped alone.
            LocalNotification n{s.at("title"),           s.at("text"), s.at("smallIcon"),
                                s.at("largeIcon"),       {},           s.at("bigTextStyle"),
                                s.at("cancelWhenTapped")};
            if (!ParseTime(s.at("fireTime"), n.fireTime)) continue;
            scheduled_.push_back({s.at("id"), s.at("channel"), n});
        }
    } catch (const Json::exception& error) {
        // A missing field or a wrong type in one entry empties both lists, so no half-read state
        // remains. The file is unchanged until the next Save.
        LogWarning("[Notifications] {}: {}; starting empty", file_.string(), error.what());
        channels_.clear();
        scheduled_.clear();
    }
}

}  // namespace engine
