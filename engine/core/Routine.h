#pragma once
// Routines: C++20 coroutines that the engine steps once a frame, owned by a
// component and stopped with it. A routine runs at once up to its first wait.
// Take parameters by value: a routine outlives the call that started it, and no
// capturing lambda may be a routine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
enum class WaitKind {
    NextFrame,    // resumes in the next frame's update
    GameSeconds,  // resumes once game time reaches the deadline
    RealSeconds,  // resumes once real time reaches the deadline
    EndOfFrame,   // resumes after the frame is drawn
    FixedStep,    // resumes after the next physics step
    Predicate,    // resumes in the update of the first frame the test passes
    Child,        // resumes when the nested routine ends
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        double deadline = 0;
        int64_t suspendedFrame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(
                    std::coroutine_handle<promise_type> h) noexcept {
                    auto parent = h.promise().parent;
                    if (parent) return parent;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception();
        void Suspend(WaitKind kind);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it nested, and resumes when it ends.
    auto operator co_await() && {
        struct Nested {
            Handle child;
            Handle parent;
            bool await_ready() { return !child; }
            std::coroutine_handle<> await_suspend(Handle waiting) {
                parent = waiting;
                parent.promise().Suspend(WaitKind::Child);
                parent.promise().child = child;
                child.promise().parent = parent;
                return child;
            }
            // The nested routine has ended; its frame goes with it.
            void await_resume() {
                if (parent && parent.promise().child) {
                    parent.promise().child.destroy();
                    parent.promise().child = {};
                }
            }
        };
        return Nested{Release(), {}};
    }

private:
    Handle handle_;
};

namespace detail {
template <WaitKind kKind>
struct SimpleWait {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().Suspend(kKind); }
    void await_resume() const {}
};
}  // namespace detail

/// Waits one frame.
struct NextFrame : detail::SimpleWait<WaitKind::NextFrame> {};
/// Waits until the frame has been drawn.
struct EndOfFrame : detail::SimpleWait<WaitKind::EndOfFrame> {};
/// Waits for the next physics step.
struct FixedStep : detail::SimpleWait<WaitKind::FixedStep> {};

/// Waits seconds of game time; stands still while the time scale is 0.
struct Seconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

/// Waits seconds of real time, paused or not.
struct RealSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

/// Waits until the test passes; tested once a frame.
struct Until {
    std::function<bool()> test;
    bool await_ready() const { return test(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().Suspend(WaitKind::Predicate);
        h.promise().predicate = test;
    }
    void await_resume() const {}
};

/// Waits while the test passes.
struct While {
    std::function<bool()> test;
    bool await_ready() const { return !test(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().Suspend(WaitKind::Predicate);
        h.promise().predicate = [test = test] { return !test(); };
    }
    void await_resume() const {}
};

/// Identifies a started routine.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

/// The phases of a frame in which waiting routines are resumed.
enum class RoutinePhase { Update, FixedStep, EndOfFrame };

/// Steps every running routine in the order they were started.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait; the owner key groups routines for StopAll.
    static RoutineId Start(Routine routine, const void* owner);
    static void Stop(RoutineId id);
    static void StopAll(const void* owner);
    static bool IsRunning(RoutineId id);
    static void Step(RoutinePhase phase);
    static size_t Count();
};

}  // namespace engine
