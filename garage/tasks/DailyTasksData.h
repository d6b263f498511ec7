#pragma once
// The authored daily tasks ("DailyTasksData"): each entry a kind, a target
// and a reward. Entry i has id i; the player's current tasks name entries by
// that id, so entries are only ever added at the end.

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "garage/tasks/DailyTaskItem.h"

namespace DailyTasks {

class DailyTasksData : public engine::Asset {
public:
    static constexpr const char* kResourcePath = "DailyTasksData";
    static constexpr const char* DAILY_TASKS_KEY = "DTK";

    std::vector<DailyTaskItem> allTasks;

    void Fields(engine::FieldList& field) override { field("allTasks", allTasks); }
    /// Gives every entry the id of its place.
    void OnLoaded() override;

    /// The loaded list; an empty one, with the reason logged, when it is missing.
    static DailyTasksData& Instance();
};

}  // namespace DailyTasks
