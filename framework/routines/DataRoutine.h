#pragma once
// A routine that hands values out as it goes: `co_yield value` stores the
// value and waits one frame, and yielding an engine wait (engine::Seconds,
// engine::RealSeconds, engine::NextFrame, engine::EndOfFrame,
// engine::FixedStep, engine::Until, engine::While) also performs that wait.
// CoroutineWithData runs one and keeps the last value it produced.

#include <any>
#include <coroutine>
#include <exception>
#include <utility>

class DataRoutine {
public:
    struct promise_type {
        std::any current;
        DataRoutine get_return_object() {
            return DataRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class V>
        std::suspend_always yield_value(V value) {
            current = std::move(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    DataRoutine() = default;
    explicit DataRoutine(Handle handle) : handle_(handle) {}
    DataRoutine(DataRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    DataRoutine& operator=(DataRoutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~DataRoutine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next value; false once the routine has ended.
    bool Next() {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        return !handle_.done();
    }
    const std::any& Current() const { return handle_.promise().current; }

private:
    Handle handle_;
};
