#pragma once
// One mechanism that puts every piece of global state back to its start, so
// that a test can restart the whole application inside one process.

#include <functional>
#include <utility>

namespace engine {

/// Registers a function that ResetStatics() calls, newest first.
void OnResetStatics(std::function<void()> reset);

/// Resets every registered piece of global state.
void ResetStatics();

/// A global value that goes back to its initial value on ResetStatics().
template <class T>
class Static {
public:
    template <class... Args>
    explicit Static(Args&&... args) : value_(args...) {
        OnResetStatics([this, start = T(std::forward<Args>(args)...)] { value_ = start; });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }
    T& Get() { return value_; }
    Static& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

private:
    T value_;
};

}  // namespace engine
