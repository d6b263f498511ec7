#pragma once
// Runs a DataRoutine on a component and keeps the last value it produced.
// Wait for the routine to end (IsDone, or the Coroutine handle), then read
// `result`; it stays empty when the routine produced nothing.

#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/routines/DataRoutine.h"

class CoroutineWithData {
public:
    CoroutineWithData(engine::Component& owner, DataRoutine target);

    /// The last value the routine produced.
    const std::any& result() const { return state_->result; }
    /// The handle of the running wrapper routine.
    engine::RoutineId Coroutine() const { return coroutine_; }
    bool IsDone() const { return !engine::RoutineScheduler::IsRunning(coroutine_); }

    template <class T>
    const T* ResultAs() const {
        return std::any_cast<T>(&state_->result);
    }

private:
    struct State {
        DataRoutine target;
        std::any result;
    };
    static engine::Routine Wrap(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
    engine::RoutineId coroutine_;
};
