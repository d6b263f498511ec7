#pragma once
// An asynchronous method: a coroutine that starts at once, may await tasks,
// routines and engine waits (through CoroutineAwaiter), and ends with a value
// or an exception. A routine waits for one through TaskYieldInstruction.
//
//   Task<int> CountDown() { co_await engine::RealSeconds{1}; co_return 3; }

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "framework/patterns/coroutines/CoroutineAwaiter.h"

namespace Tarnwick::DesignPatterns::Coroutines {

namespace detail {
// Ends a task: marks it done, frees its frame, then resumes its awaiter.
template <class State>
struct FinalAwaiter {
    std::shared_ptr<State> state;
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> self) noexcept {
        std::shared_ptr<State> kept = state;  // this awaiter lives in the frame
        kept->done = true;
        self.destroy();
        if (auto waiting = std::exchange(kept->waiting, {})) waiting.resume();
    }
    void await_resume() noexcept {}
};
}  // namespace detail

template <class T = void>
class Task {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    struct State {
        bool done = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiting;  // the task awaiting this one; owned until resumed
    };
    using FinalAwaiter = detail::FinalAwaiter<State>;

    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();

        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{state}; }
        void unhandled_exception() { state->error = std::current_exception(); }

        // Tasks and awaiters are awaited as they are; anything else a routine
        // can wait for goes through its CoroutineAwaiter.
        template <class A>
        decltype(auto) await_transform(A&& awaited) {
            if constexpr (IsAwaitable<std::decay_t<A>>::value)
                return std::forward<A>(awaited);
            else
                return GetAwaiter(std::forward<A>(awaited));
        }

        // A task dropped before its end takes the task awaiting it along.
        ~PromiseBase() {
            if (!state->done && state->waiting) std::exchange(state->waiting, {}).destroy();
        }
    };

    struct ValuePromise : PromiseBase {
        template <class V>
        void return_value(V&& v) {
            this->state->value = std::forward<V>(v);
        }
    };
    struct VoidPromise : PromiseBase {
        void return_void() { this->state->value = std::monostate{}; }
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

    Task() = default;

    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    /// The value, or the task's exception thrown again.
    decltype(auto) GetResult() const {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }
    const std::shared_ptr<State>& SharedState() const { return state_; }

    // Awaiting a task from another task.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiting) { state_->waiting = waiting; }
    decltype(auto) await_resume() const { return GetResult(); }

private:
    template <class A>
    struct IsAwaitable : std::false_type {};
    template <class U>
    struct IsAwaitable<Task<U>> : std::true_type {};
    template <class U>
    struct IsAwaitable<CoroutineAwaiter<U>> : std::true_type {};

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::DesignPatterns::Coroutines
