#pragma once
// Lets a Task await what a routine can wait for: a routine, a frame, game or
// real seconds, the end of the frame, the next physics step, a test, an
// asynchronous scene load or a custom wait instruction. Each awaiter runs one
// small routine on the library's routine host that performs the wait and then
// completes the awaiter, which resumes whoever awaits it.

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace Tarnwick::DesignPatterns::Coroutines {

/// Awaiting it waits one frame.
struct WaitForNextFrame {};

/// A wait that says each frame whether it still has to wait.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

namespace detail {
/// Starts a routine on the library host (the global host when it is gone).
engine::RoutineId StartOnLibraryHost(engine::Routine routine);
}  // namespace detail

template <class T>
class CoroutineAwaiter {
public:
    explicit CoroutineAwaiter(T instruction) : state_(std::make_shared<State>()) {
        if constexpr (std::is_copy_constructible_v<T>) state_->instruction = instruction;
        detail::StartOnLibraryHost(Enumerate(state_, std::move(instruction)));
    }

    bool IsCompleted() const { return state_->isCompleted; }
    /// Writing true runs the continuation once, when one is set.
    void SetIsCompleted(bool completed) { state_->SetCompleted(completed); }
    /// Stores the continuation; a later one replaces it. It does not run now,
    /// even when the awaiter is already complete.
    void OnCompleted(std::function<void()> continuation) {
        state_->continuation = std::move(continuation);
    }
    /// The instruction itself (a routine, being consumed by the wait, is not kept).
    const auto& GetResult() const { return state_->instruction; }

    // The C++ awaiter protocol.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        state_->waiting = waiting;
        State* state = state_.get();
        OnCompleted([state] { std::exchange(state->waiting, {}).resume(); });
    }
    void await_resume() const {}

private:
    struct State {
        bool isCompleted = false;
        std::function<void()> continuation;
        std::coroutine_handle<> waiting;  // owned until resumed
        std::optional<std::conditional_t<std::is_copy_constructible_v<T>, T, bool>> instruction;

        void SetCompleted(bool completed) {
            isCompleted = completed;
            if (completed && continuation) std::exchange(continuation, nullptr)();
        }
    };

    // When the wait is stopped before it ends, whoever awaits it goes with it.
    struct Abandon {
        std::shared_ptr<State> state;
        ~Abandon() {
            if (!state->isCompleted && state->waiting) std::exchange(state->waiting, {}).destroy();
        }
    };

    static engine::Routine Enumerate(std::shared_ptr<State> state, T instruction) {
        Abandon guard{state};
        if constexpr (std::is_same_v<T, engine::Routine>) {
            co_await std::move(instruction);
        } else if constexpr (std::is_same_v<T, WaitForNextFrame>) {
            co_await engine::NextFrame{};
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const engine::SceneLoad>>) {
            co_await engine::Until{
                [instruction] { return instruction->done || instruction->failed; }};
        } else if constexpr (std::is_same_v<T, std::shared_ptr<CustomYieldInstruction>>) {
            co_await engine::While{[instruction] { return instruction->keepWaiting(); }};
        } else {
            co_await instruction;
        }
        state->SetCompleted(true);
    }

    std::shared_ptr<State> state_;
};

/// The awaiter of each kind of wait.
template <class T>
CoroutineAwaiter<std::decay_t<T>> GetAwaiter(T&& instruction) {
    return CoroutineAwaiter<std::decay_t<T>>(std::forward<T>(instruction));
}

}  // namespace Tarnwick::DesignPatterns::Coroutines
