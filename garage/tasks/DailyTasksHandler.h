#pragma once
// The player's three daily tasks, each of a different kind, drawn from the
// authored list. Finished races, won races and soft currency earned move them
// on; a task whose target is reached pays its reward once; claimed tasks are
// replaced on a later calendar day, and an unfinished one can be swapped for
// a watched ad. Every change is written to "DTK" at once; "TEDK" keeps the
// day of the year of the last claim.
//
// Lines of "DTK" that do not read, name no authored entry, repeat a kind or
// are of a kind that play never feeds are dropped and drawn again; the rest
// are kept as they were.

#include <vector>

#include "engine/core/Event.h"
#include "garage/tasks/DailyTaskItem.h"

namespace DailyTasks {

class DailyTasksHandler {
public:
    static constexpr const char* TASK_END_DAY_KEY = "TEDK";
    static constexpr int kTaskCount = 3;

    /// Made on first use: loads the stored tasks, draws what is missing and
    /// starts hearing play.
    static DailyTasksHandler& Instance();
    /// Stops hearing play and drops the loaded tasks, so that the next use
    /// reads the store again.
    static void Forget();

    /// The current tasks, after replacing claimed ones when a new day has come.
    const std::vector<DailyTaskItem>& GetCurrentTasks();
    const std::vector<DailyTaskItem>& Tasks() const { return _tasks; }

    /// Draws a new task into the slot, of a kind the other tasks do not have.
    void ChangeTask(int slot);
    /// Adds progress to the first task of that kind.
    void OnTaskStep(DailyTaskType type, int value);
    /// Pays a reached, unclaimed task and marks it claimed; false otherwise.
    bool GetReward(int slot);

    /// Raised after every change of the tasks.
    engine::Event<> OnChanged;

    /// Today's day of the year, 1 to 366, on the calendar clock.
    static int TodayDayOfYear();

private:
    void Load();
    void Subscribe();
    void FillUp();
    bool Draw(int slot);
    void UpdateTasksIfNeed();
    void SerializeAll();

    std::vector<DailyTaskItem> _tasks;
    std::vector<engine::Connection> _connections;
};

}  // namespace DailyTasks
