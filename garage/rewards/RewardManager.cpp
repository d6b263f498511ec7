/*
 * Runs the daily reward calendar: which day comes next, whether it can be claimed yet, and the
 * claim itself. Instance creates the manager on first use and Load restores the last claimed day
 * and its time from PlayerPrefs. AddRewardToUser checks the claim, pays through AddToUser, saves
 * and then notifies. The day index starts at 0, and -1 means that nothing has been claimed.
 */
#include "garage/rewards/RewardManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/gamedata/mv_GameData.h"
#include "garage/wallet/BankAccount.h"

namespace Reward {
namespace {

using namespace std::chrono;

constexpr auto kOneDay = days(1);

engine::Static<std::shared_ptr<RewardManager>> instance;

// Null without game data; the callers treat that as a calendar with no days.
const std::vector<RewardItem>* Days() {
    mv_GameData* data = mv_GameData::Instance();
    return data ? &data->dailyRewards : nullptr;
}

// Reads exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    auto first = text.data() + at, last = first + width;
    auto [end, error] = std::from_chars(first, last, value);
    // Parsing must end exactly at the field's end, so "1x" is refused although it starts with a
    // valid number.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

void AddToUser(const RewardItem& item) {
    // Only these two kinds change the account; another kind adds nothing here.
    if (item.type == ItemType::Soft) BankAccount::AddValue(CurrencyType::Soft, item.count);
    if (item.type == ItemType::Hard) BankAccount::AddValue(CurrencyType::Hard, item.count);
}

RewardManager& RewardManager::Instance() {
    if (!*instance) {
        *instance = std::make_shared<RewardManager>();
        (*instance)->Load();
    }
    return **instance;
}

void RewardManager::Forget() {
    // The next Instance call builds a new manager from the stored values.
    instance->reset();
}

std::string RewardManager::FormatDate(DateTime time) {
    auto day = floor<days>(time);
    year_month_day date{day};
    // Fractions of a second are dropped, so a reloaded claim time can be up to a second earlier
    // than the one in memory.
    hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()),
                       unsigned(date.day()), int(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> RewardManager::ParseDate(std::string_view text) {
    // "MM/dd/yyyy HH:mm:ss": 19 characters with the separators in place.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
    year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                        std::chrono::day(unsigned(*day))};
    // Refuses well-formed text that names no real moment, such as 02/30 or 24 hours.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return time_point_cast<milliseconds>(sys_days(date) + hours(*hour) + minutes(*minute) +
                                         seconds(*second));
}

int RewardManager::DayCount() const {
    const auto* list = Days();
    return list ? int(list->size()) : 0;
}

int RewardManager::AvailableRewardDayIndex() const {
    int next = _lastDayRewardNumber + 1;
    // With seven days, a last claim of 6 gives 7 and wraps to 0. An empty calendar also gives 0.
    return next >= DayCount() ? 0 : next;
}

bool RewardManager::IsDailyRewardAvailable() {
    DateTime now = DateTimeExtension::Now();
    // This query can change and store state: a claim time ahead of the clock is pulled back to
    // now, and a full day must then pass.
    if (_lastDayRewardData > now) {
        engine::LogWarning("[RewardManager] The last claim lies in the future; counting from now");
        _lastDayRewardData = now;
        engine::PlayerPrefs::SetString(LAST_DAY_DATA, FormatDate(now));
    }
    // The comparison is strict, so exactly 24 hours after a claim the next one is still closed.
    return DayCount() > 0 && _lastDayRewardData + kOneDay < now;
}

bool RewardManager::IsDayGiven(int dayIndex) {
    if (dayIndex < 0 || dayIndex > _lastDayRewardNumber) return false;
    // A finished calendar shows every day taken until the next cycle opens.
    bool cycleEnded = _lastDayRewardNumber == DayCount() - 1;
    // With seven days and a last claim of 6, all seven show as given for a day, and then none do.
    return !(cycleEnded && IsDailyRewardAvailable());
}

std::optional<RewardItem> RewardManager::GetReward(int dayIndex) const {
    const auto* list = Days();
    if (!list || dayIndex < 0 || dayIndex >= int(list->size())) return std::nullopt;
    return (*list)[size_t(dayIndex)];
}

bool RewardManager::AddRewardToUser(int dayIndex) {
    // Only the next day in order can be claimed, and a refused call pays and saves nothing.
    if (!IsDailyRewardAvailable() || dayIndex != AvailableRewardDayIndex()) return false;
    if (auto reward = GetReward(dayIndex)) AddToUser(*reward);
    _dayNumberRewardGiven = dayIndex;
    _lastDayRewardData = DateTimeExtension::Now();
    _lastDayRewardNumber = dayIndex;
    // Saved before the event, so listeners find the new state both in memory and in storage.
    SaveLastDay();
    OnRewardCollected.Raise();
    return true;
}

void RewardManager::Load() {
    // Game data must be present before the first Instance call: with no days the clamp below turns
    // any stored number into -1. With seven days, a stored 9 becomes 6.
    int count = DayCount();
    _lastDayRewardNumber =
        std::clamp(engine::PlayerPrefs::GetInt(LAST_DAY_NUMBER, -1), -1, std::max(count - 1, -1));
    _dayNumberRewardGiven = engine::PlayerPrefs::GetInt(LAST_DAY_GIVEN, -1);
    std::string stored = engine::PlayerPrefs::GetString(LAST_DAY_DATA);
    auto parsed = ParseDate(stored);
    if (!parsed) {
        if (engine::PlayerPrefs::HasKey(LAST_DAY_DATA))
            engine::LogWarning("[RewardManager] Unreadable last claim \"{}\"; counting a day ago",
                               stored);
        // On a first run this opens the first reward as soon as the clock moves past the present
        // moment.
        parsed = DateTimeExtension::Now() - kOneDay;
        engine::PlayerPrefs::SetString(LAST_DAY_DATA, FormatDate(*parsed));
    }
    _lastDayRewardData = *parsed;
}

void RewardManager::SaveLastDay() {
    engine::PlayerPrefs::SetInt(LAST_DAY_NUMBER, _lastDayRewardNumber);
    engine::PlayerPrefs::SetString(LAST_DAY_DATA, FormatDate(_lastDayRewardData));
    engine::PlayerPrefs::SetInt(LAST_DAY_GIVEN, _dayNumberRewardGiven);
}

}  // namespace Reward
