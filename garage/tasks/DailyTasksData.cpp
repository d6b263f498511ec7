/*
 * Loads the authored task list on first use and numbers its entries by place, so that a stored id
 * works as an index into the list.
 */
#include "garage/tasks/DailyTasksData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace DailyTasks {
namespace {
engine::Static<std::shared_ptr<DailyTasksData>> instance;
}

void DailyTasksData::OnLoaded() {
    for (size_t i = 0; i < allTasks.size(); ++i)
        allTasks[i].id = int(i);
}

DailyTasksData& DailyTasksData::Instance() {
    if (!*instance) {
        *instance = engine::Resources::Load<DailyTasksData>(kResourcePath);
        // The empty list stays in place, so later calls do not load again.
        if (!*instance) {
            engine::LogError("[DailyTasksData] No \"{}\"; there are no daily tasks", kResourcePath);
            *instance = std::make_shared<DailyTasksData>();
        }
    }
    return **instance;
}

}  // namespace DailyTasks
