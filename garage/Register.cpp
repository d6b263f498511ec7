#include "garage/Register.h"

#include "engine/core/TypeRegistry.h"
#include "garage/script/GarageScriptHooks.h"
#include "garage/tasks/DailyTasksData.h"

void RegisterGarageTypes() {
    engine::TypeRegistry::RegisterAsset<DailyTasks::DailyTasksData>("DailyTasksData");
    garage::AddGarageScriptHooks();
}
