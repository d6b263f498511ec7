#pragma once
// The handle of one pending backend response. The caller keeps it and either
// subscribes (Subscribe, Catch) or waits in a routine (WaitUntilComplete),
// then reads Result, Exception and Error. It completes once, with a result (which may
// carry a server error code) or with a failure (transport trouble or an
// unreadable answer); later completions are ignored. Copies share one state.

#include "backend/wire/ErrorCode.h"
#include "engine/core/Routine.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace backend {

struct Failure {
    std::string Message;
};

template <class T>
class ResponseHandle {
public:
    ResponseHandle() : state_(std::make_shared<State>()) {}

    /// The decoded answer, or null.
    const T* Result() const { return state_->result ? &*state_->result : nullptr; }
    /// The failure, or null.
    const Failure* Exception() const { return state_->failure ? &*state_->failure : nullptr; }
    /// The result's code, or NOT_CORRECT_DATA while there is no result.
    ErrorCode Error() const {
        return state_->result ? state_->result->error : ErrorCode::NOT_CORRECT_DATA;
    }
    bool IsComplete() const { return state_->complete.load(std::memory_order_acquire); }

    /// Runs at completion with the result, in subscription order; at once
    /// when the handle already has a result.
    ResponseHandle& Subscribe(std::function<void(const T&)> callback) {
        if (state_->result)
            callback(*state_->result);
        else if (!IsComplete())
            state_->onResult.push_back(std::move(callback));
        return *this;
    }
    /// Runs at completion with the failure; at once when it already failed.
    ResponseHandle& Catch(std::function<void(const Failure&)> callback) {
        if (state_->failure)
            callback(*state_->failure);
        else if (!IsComplete())
            state_->onFailure.push_back(std::move(callback));
        return *this;
    }

    /// For a routine on the main thread: `co_await handle.WaitUntilComplete();`
    /// goes on at once when the handle is complete, else tests it once a frame.
    engine::Until WaitUntilComplete() const {
        return engine::Until{[state = state_] { return state->complete.load(); }};
    }

    /// Blocks a thread other than the main one, which completes handles,
    /// until this handle completes.
    const ResponseHandle& SleepUntilComplete() const {
        while (!IsComplete())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return *this;
    }

    // Completion, for the client library. False when already complete.
    bool SetResult(T result) {
        if (IsComplete()) return false;
        state_->result = std::move(result);
        Finish(state_->onResult, *state_->result);
        return true;
    }
    bool SetException(Failure failure) {
        if (IsComplete()) return false;
        state_->failure = std::move(failure);
        Finish(state_->onFailure, *state_->failure);
        return true;
    }

    /// Complete from the start, with an empty record and NOT_ERROR.
    static ResponseHandle GetEmptyVistaHandler() {
        ResponseHandle handle;
        handle.SetResult(T{});
        return handle;
    }
    /// Complete from the start with both an empty record carrying
    /// NOT_CORRECT_PARAMS and the failure "not correct params".
    static ResponseHandle NotCorrectParams() {
        ResponseHandle handle;
        T empty{};
        empty.error = ErrorCode::NOT_CORRECT_PARAMS;
        handle.state_->result = std::move(empty);
        handle.state_->failure = Failure{"not correct params"};
        handle.state_->complete.store(true, std::memory_order_release);
        return handle;
    }

private:
    struct State {
        std::optional<T> result;
        std::optional<Failure> failure;
        std::atomic<bool> complete{false};
        std::vector<std::function<void(const T&)>> onResult;
        std::vector<std::function<void(const Failure&)>> onFailure;
    };

    template <class Value, class Callbacks>
    void Finish(Callbacks& callbacks, const Value& value) {
        state_->complete.store(true, std::memory_order_release);
        auto pending = std::move(callbacks);
        state_->onResult.clear();
        state_->onFailure.clear();
        for (auto& callback : pending)
            callback(value);
    }

    std::shared_ptr<State> state_;
};

template <class T>
using Handle = ResponseHandle<T>;

}  // namespace backend
