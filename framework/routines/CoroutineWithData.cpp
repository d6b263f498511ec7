/*
 * Drives a DataRoutine from an engine routine: Wrap resumes it, stores the value it yielded,
 * performs the matching wait and repeats until Next returns false. The state is shared between the
 * CoroutineWithData object and the wrapper's frame, so either may go first.
 */
#include "framework/routines/CoroutineWithData.h"

#include "engine/core/Log.h"

void DataRoutine::promise_type::unhandled_exception() {
    // Rethrowing inside the handler is how the exception's type is recovered. Nothing leaves this
    // function, so the routine counts as finished, Next returns false and the last stored result
    // remains.
    try {
        throw;
    } catch (const std::exception& error) {
        engine::LogError("[DataRoutine] stopped by an exception: {}", error.what());
    } catch (...) {
        engine::LogError("[DataRoutine] stopped by an unknown exception");
    }
}

CoroutineWithData::CoroutineWithData(engine::Component& owner, DataRoutine target)
    : state_(std::make_shared<State>()) {
    // The target must be in the state before Wrap is started, since Wrap reads it from there.
    state_->target = std::move(target);
    coroutine_ = owner.StartRoutine(Wrap(state_));
}

engine::Routine CoroutineWithData::Wrap(std::shared_ptr<State> state) {
    while (state->target.Next()) {
        // Stored before the wait, so it can be read meanwhile. Waits are stored as well: yielding
        // 5 and then engine::Seconds leaves the Seconds object as the final result, not 5.
        state->result = state->target.Current();
        const std::any& value = state->result;
        // any_cast matches the exact type only; an int, or engine::NextFrame itself, falls through
        // to the one-frame wait at the end.
        if (auto* wait = std::any_cast<engine::Seconds>(&value))
            co_await *wait;
        else if (auto* wait = std::any_cast<engine::RealSeconds>(&value))
            co_await *wait;
        else if (auto* wait = std::any_cast<engine::EndOfFrame>(&value))
            co_await *wait;
        else if (auto* wait = std::any_cast<engine::FixedStep>(&value))
            co_await *wait;
        else if (auto* wait = std::any_cast<engine::Until>(&value))
            co_await *wait;
        else if (auto* wait = std::any_cast<engine::While>(&value))
            co_await *wait;
        else
            co_await engine::NextFrame{};
    }
}
