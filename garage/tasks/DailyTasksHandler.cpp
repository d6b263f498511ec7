/*
 * Keeps the player's tasks in step with play, the store and the calendar. First use loads the
 * stored lines, fills the gaps and only then subscribes, so play events meet a prepared list.
 * Later changes end in SerializeAll, which writes the whole list and raises OnChanged. Loading and
 * drawing both keep the kinds distinct, and progress relies on that to find its task.
 */
#include "garage/tasks/DailyTasksHandler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/utilities/DateTimeExtension.h"
#include "framework/utilities/mv_EventHandler.h"
#include "garage/rewards/RewardManager.h"
#include "garage/tasks/DailyTasksData.h"
#include "garage/wallet/BankAccount.h"

namespace DailyTasks {
namespace {

engine::Static<std::shared_ptr<DailyTasksHandler>> instance;

bool FedByPlay(DailyTaskType type) {
    return type == DailyTaskType::VictoryMatch || type == DailyTaskType::EndMatch ||
           type == DailyTaskType::GetCurrency;
}

}  // namespace

DailyTasksHandler& DailyTasksHandler::Instance() {
    if (!*instance) {
        *instance = std::make_shared<DailyTasksHandler>();
        (*instance)->Load();
        (*instance)->GetCurrentTasks();
        (*instance)->Subscribe();
    }
    return **instance;
}

void DailyTasksHandler::Forget() {
    if (auto& handler = *instance) {
        // The handlers hold a pointer to this object, so they are removed before it is released.
        // The indices follow the order in which Subscribe lists the connections.
        mv_EventHandler::OnRoundEnd().Unsubscribe(handler->_connections[0]);
        mv_EventHandler::OnWinRound().Unsubscribe(handler->_connections[1]);
        BankAccount::OnCredited.Unsubscribe(handler->_connections[2]);
        handler.reset();
    }
}

int DailyTasksHandler::TodayDayOfYear() {
    using namespace std::chrono;
    auto today = floor<days>(DateTimeExtension::Now());
    year_month_day date{today};
    // 1 January is 0 days after itself and gives 1; 1 February gives 31 + 1 = 32.
    return int((today - sys_days(date.year() / January / 1)).count()) + 1;
}

const std::vector<DailyTaskItem>& DailyTasksHandler::GetCurrentTasks() {
    if (_tasks.empty()) {
        FillUp();
    } else {
        UpdateTasksIfNeed();
        if (int(_tasks.size()) < kTaskCount) FillUp();
    }
    return _tasks;
}

void DailyTasksHandler::ChangeTask(int slot) {
    if (slot < 0 || slot >= int(_tasks.size())) return;
    // The slot's own kind does not count as taken, so the same kind, or even the same entry, can
    // come back.
    Draw(slot);
    SerializeAll();
}

void DailyTasksHandler::OnTaskStep(DailyTaskType type, int value) {
    for (auto& task : _tasks)
        if (task.type == type) {
            task.AddProgress(value);
            break;
        }
    SerializeAll();
}

bool DailyTasksHandler::GetReward(int slot) {
    if (slot < 0 || slot >= int(_tasks.size())) return false;
    DailyTaskItem& task = _tasks[size_t(slot)];
    if (task.IsFinished || !task.IsCanEnd()) return false;
    task.IsFinished = true;
    // The claim day is stored before OnChanged is raised below. A listener that calls
    // GetCurrentTasks then finds today's date, and this claimed task is not replaced while its
    // reward is still to be paid.
    engine::PlayerPrefs::SetInt(TASK_END_DAY_KEY, TodayDayOfYear());
    SerializeAll();
    // Payment comes after the claim is marked and saved, so a credit that leads back into
    // OnTaskStep meets a finished task.
    Reward::AddToUser(task.reward);
    return true;
}

void DailyTasksHandler::Load() {
    const auto& authored = DailyTasksData::Instance().allTasks;
    std::string stored = engine::PlayerPrefs::GetString(DailyTasksData::DAILY_TASKS_KEY);
    size_t start = 0;
    bool dropped = false;
    while (start < stored.size()) {
        size_t end = stored.find('\n', start);
        // A last line without a line break is read too.
        if (end == std::string::npos) end = stored.size();
        std::string_view line(stored.data() + start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        auto task = DailyTaskItem::Deserialize(line);
        // Deserialize lets any id through, so the range is checked here, before the id is used as
        // an index.
        bool known = task && task->id >= 0 && task->id < int(authored.size());
        bool repeated = task && std::any_of(_tasks.begin(), _tasks.end(),
                                            [&](const auto& t) { return t.type == task->type; });
        if (!known || repeated || !FedByPlay(task->type) || int(_tasks.size()) >= kTaskCount) {
            engine::LogWarning("[DailyTasksHandler] Dropped the stored task \"{}\"", line);
            dropped = true;
            continue;
        }
        // The reward comes from the authored entry, while target and progress stay as they were
        // stored.
        task->reward = authored[size_t(task->id)].reward;
        _tasks.push_back(*task);
    }
    if (dropped) SerializeAll();
}

void DailyTasksHandler::Subscribe() {
    _connections = {
        mv_EventHandler::OnRoundEnd().Subscribe([this] { OnTaskStep(DailyTaskType::EndMatch, 1); }),
        mv_EventHandler::OnWinRound().Subscribe(
            [this] { OnTaskStep(DailyTaskType::VictoryMatch, 1); }),
        BankAccount::OnCredited.Subscribe([this](CurrencyType currency, int amount) {
            if (currency == CurrencyType::Soft) OnTaskStep(DailyTaskType::GetCurrency, amount);
        }),
    };
}

void DailyTasksHandler::FillUp() {
    while (int(_tasks.size()) < kTaskCount) {
        // The new slot starts as a default VictoryMatch task, which blocks nothing because Draw
        // ignores the slot it fills. If no kind is left, the slot is removed and the list stays
        // short.
        _tasks.emplace_back();
        if (!Draw(int(_tasks.size()) - 1)) {
            _tasks.pop_back();
            break;
        }
    }
    SerializeAll();
}

// A uniform pick among the authored entries whose kind no other task has.
bool DailyTasksHandler::Draw(int slot) {
    const auto& authored = DailyTasksData::Instance().allTasks;
    std::vector<const DailyTaskItem*> candidates;
    for (const auto& entry : authored) {
        bool taken = false;
        for (int i = 0; i < int(_tasks.size()); ++i)
            if (i != slot && _tasks[size_t(i)].type == entry.type) taken = true;
        if (!taken) candidates.push_back(&entry);
    }
    if (candidates.empty()) {
        engine::LogError("[DailyTasksHandler] No authored task of a kind not already drawn");
        return false;
    }
    DailyTaskItem task = *candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    task.Progress = 0;
    task.IsFinished = false;
    _tasks[size_t(slot)] = task;
    return true;
}

void DailyTasksHandler::UpdateTasksIfNeed() {
    // Without a claim the value is 0, which matches no day, since days start at 1.
    int claimedOn = engine::PlayerPrefs::GetInt(TASK_END_DAY_KEY, 0);
    if (claimedOn == TodayDayOfYear()) return;
    bool changed = false;
    // Draw stands left of the "or" so that it runs for each claimed task; on the right it would be
    // skipped after the first success. A failed draw leaves the claimed task in place.
    for (int i = 0; i < int(_tasks.size()); ++i)
        if (_tasks[size_t(i)].IsFinished) changed = Draw(i) || changed;
    if (changed) SerializeAll();
}

void DailyTasksHandler::SerializeAll() {
    std::string text;
    for (const auto& task : _tasks)
        text += task.Serialize() + "\n";
    engine::PlayerPrefs::SetString(DailyTasksData::DAILY_TASKS_KEY, text);
    OnChanged.Raise();
}

}  // namespace DailyTasks
