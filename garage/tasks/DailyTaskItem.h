#pragma once
// One daily task: a kind of play to repeat, a target count, the progress so
// far and the reward it pays once. Kept in the player's store as one line,
// "id;type;progress;target;finished".

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "framework/gamedata/RewardItem.h"

namespace DailyTasks {

/// The kinds of task. Only races won, races finished and soft currency earned
/// are fed by the game; the other two are kept for old stored lines.
enum class DailyTaskType {
    VictoryMatch = 0,
    EnemiesKilledGrenade = 1,
    EnemiesKilled = 2,
    EndMatch = 3,
    GetCurrency = 4,
};

/// The localisation key of a kind's description, a format with the target as {0}.
const char* DescriptionKey(DailyTaskType type);

struct DailyTaskItem {
    int id = 0;  // index of the authored entry
    DailyTaskType type = DailyTaskType::VictoryMatch;
    int Progress = 0;
    int maxProgress = 1;
    bool IsFinished = false;  // the reward was claimed
    Reward::RewardItem reward;

    void Fields(engine::FieldList& field) {
        field("id", id);
        field("type", type);
        field("maxProgress", maxProgress);
        field("reward", reward);
    }

    bool IsCanEnd() const { return Progress >= maxProgress; }
    void AddProgress(int value);
    std::string GetDescription() const;

    std::string Serialize() const;
    /// Reads the five fields; a line that does not read gives nothing.
    static std::optional<DailyTaskItem> Deserialize(std::string_view text);
};

}  // namespace DailyTasks
