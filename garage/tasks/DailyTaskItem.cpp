/*
 * Converts a daily task to and from its stored line, and keeps progress within the target. The
 * line does not hold the reward, so whoever calls Deserialize has to fill it in from the authored
 * entry.
 */
#include "garage/tasks/DailyTaskItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

#include "framework/localization/mv_Localization.h"

namespace DailyTasks {
namespace {

// The whole text must be one number: "", "12x", " 5" and values beyond int give nothing.
std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Empty pieces are kept, so "1;;3" gives three. The pieces are views into the text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

const char* DescriptionKey(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::VictoryMatch:
            return "ui.dailytasks.task.winmatches";
        case DailyTaskType::EnemiesKilledGrenade:
            return "ui.dailytasks.task.grenadekill";
        case DailyTaskType::EnemiesKilled:
            return "ui.dailytasks.task.enemykill";
        case DailyTaskType::EndMatch:
            return "ui.dailytasks.task.playmatches";
        case DailyTaskType::GetCurrency:
            return "ui.dailytasks.task.moneyearn";
    }
    return "";
}

void DailyTaskItem::AddProgress(int value) {
    if (value <= 0) return;
    // The sum is made in long long, so a large amount cannot overflow before it is capped: 8 of 10
    // plus 5 gives 10.
    Progress = int(std::min<long long>(maxProgress, (long long)Progress + value));
}

std::string DailyTaskItem::GetDescription() const {
    std::string format = mv_Localization::GetLocalizedText(DescriptionKey(type));
    try {
        return fmt::format(fmt::runtime(format), maxProgress);
    } catch (const fmt::format_error&) {
        return format;  // a broken translation still shows
    }
}

std::string DailyTaskItem::Serialize() const {
    return fmt::format("{};{};{};{};{}", id, int(type), Progress, maxProgress,
                       IsFinished ? "True" : "False");
}

std::optional<DailyTaskItem> DailyTaskItem::Deserialize(std::string_view text) {
    auto fields = Split(text, ';');
    if (fields.size() != 5) return std::nullopt;
    auto id = ReadInt(fields[0]), type = ReadInt(fields[1]);
    auto progress = ReadInt(fields[2]), target = ReadInt(fields[3]);
    if (!id || !type || !progress || !target) return std::nullopt;
    // The type is checked before the cast below, and a target under 1 would count as reached
    // without any play.
    if (*type < 0 || *type > int(DailyTaskType::GetCurrency) || *target < 1 || *progress < 0)
        return std::nullopt;
    // The match is exact, so "true" or "1" rejects the line.
    if (fields[4] != "True" && fields[4] != "False") return std::nullopt;
    DailyTaskItem item;
    item.id = *id;
    item.type = DailyTaskType(*type);
    item.maxProgress = *target;
    // Progress beyond the target is cut back: 7 of 5 reads as 5.
    item.Progress = std::min(*progress, *target);
    item.IsFinished = fields[4] == "True";
    return item;
}

}  // namespace DailyTasks
