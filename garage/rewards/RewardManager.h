#pragma once
// The daily gift calendar: one gift a day from the game data's list of days,
// claimable a full day after the previous claim and claimed in order. After
// the last day the calendar starts again at the first. The last claim is kept
// in the player's store ("LDN" index, "LDG" given index, "LDD" local time);
// an unreadable time counts as a claim a day ago, and a claim that lies in
// the future (the clock was set back) is moved to now, so the player waits
// one day from the moment the clock was changed, never longer.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/gamedata/RewardItem.h"
#include "framework/utilities/DateTimeExtension.h"

namespace Reward {

/// Pays a reward into the wallet: only Soft and Hard pay anything.
void AddToUser(const RewardItem& item);

class RewardManager {
public:
    static constexpr const char* LAST_DAY_NUMBER = "LDN";
    static constexpr const char* LAST_DAY_DATA = "LDD";
    static constexpr const char* LAST_DAY_GIVEN = "LDG";

    static RewardManager& Instance();
    /// Drops the loaded calendar, so that the next use reads the store again.
    static void Forget();

    /// Raised after every claim.
    engine::Event<> OnRewardCollected;

    /// Number of days in the calendar (the game data's list).
    int DayCount() const;
    /// The day that the next claim takes.
    int AvailableRewardDayIndex() const;
    /// A full day has passed since the last claim.
    bool IsDailyRewardAvailable();
    /// Whether the day's gift shows as taken in the calendar now.
    bool IsDayGiven(int dayIndex);
    int DayNumberRewardGiven() const { return _dayNumberRewardGiven; }
    int LastDayRewardNumber() const { return _lastDayRewardNumber; }
    /// The gift of a day; none outside the calendar.
    std::optional<RewardItem> GetReward(int dayIndex) const;
    std::optional<RewardItem> GetDailyReward() const {
        return GetReward(AvailableRewardDayIndex());
    }
    /// Claims the available day's gift when it is due and `dayIndex` names
    /// it; anything else changes nothing and returns false.
    bool AddRewardToUser(int dayIndex);

    /// "MM/dd/yyyy HH:mm:ss", and its reading (none when it does not read).
    static std::string FormatDate(DateTime time);
    static std::optional<DateTime> ParseDate(std::string_view text);

private:
    void Load();
    void SaveLastDay();

    int _lastDayRewardNumber = -1;
    int _dayNumberRewardGiven = -1;
    DateTime _lastDayRewardData{};
};

}  // namespace Reward
