#pragma once
// Lets a routine wait for a task: `co_await AsCoroutine(task)` resumes once
// the task has ended, and a task that failed throws its exception into the
// waiting routine.

#include "engine/core/Routine.h"
#include "framework/patterns/coroutines/Task.h"

namespace Tarnwick::DesignPatterns::Coroutines {

template <class T = void>
class TaskYieldInstruction {
public:
    explicit TaskYieldInstruction(Coroutines::Task<T> task) : Task(std::move(task)) {}

    Coroutines::Task<T> Task;

    /// True while the task runs; throws the task's exception once it failed.
    bool keepWaiting() const {
        if (Task.IsFaulted()) Task.GetResult();
        return !Task.IsCompleted();
    }
    decltype(auto) Result() const { return Task.GetResult(); }

    bool await_ready() const { return Task.IsCompleted(); }
    void await_suspend(engine::Routine::Handle routine) const {
        routine.promise().Suspend(engine::WaitKind::Predicate);
        routine.promise().predicate = [state = Task.SharedState()] { return state->done; };
    }
    decltype(auto) await_resume() const { return Task.GetResult(); }
};

class TaskYieldInstructionExtender {
public:
    template <class T>
    static TaskYieldInstruction<T> AsCoroutine(Task<T> task) {
        return TaskYieldInstruction<T>(std::move(task));
    }
};

template <class T>
TaskYieldInstruction<T> AsCoroutine(Task<T> task) {
    return TaskYieldInstruction<T>(std::move(task));
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
