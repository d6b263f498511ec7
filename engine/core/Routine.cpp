/*
 * Keeps started coroutines in one list and resumes each when its wait is over. Start takes over
 * the frame and runs it to its first wait; Step then walks the list for one phase, finds the
 * innermost nested routine of each entry and asks Ready whether it may go on. Resumed code can
 * itself start or stop routines, so while the stepping counter is above zero the list may grow but
 * not shrink, and Compact erases stopped entries once the counter is back at zero.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception in flight to learn its type. The routine then ends as if it had
    // returned, so a parent that awaits it carries on.
    try {
        throw;
    } catch (const std::exception& error) {
        LogError("[Routine] stopped by an exception: {}", error.what());
    } catch (...) {
        LogError("[Routine] stopped by an unknown exception");
    }
}

void Routine::promise_type::Suspend(WaitKind kind) {
    wait = kind;
    suspendedFrame = Time::frameCount;
    // Drops the test of an earlier wait, so awaiters must set their predicate after this call, not
    // before it.
    predicate = nullptr;
}

void Seconds::await_suspend(Routine::Handle h) const {
    h.promise().Suspend(WaitKind::GameSeconds);
    // With 0.5 seconds at time 2.0 the deadline is 2.5. Ready compares no frame number here, so a
    // wait of 0 can end in an update of the same frame.
    h.promise().deadline = Time::time + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().Suspend(WaitKind::RealSeconds);
    h.promise().deadline = Time::unscaledTime + seconds;
}

namespace {

struct Entry {
    uint64_t id;
    const void* owner;
    Routine::Handle root;
    bool running = false;
    bool stopped = false;
};

struct SchedulerState {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    int stepping = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// The routines above the innermost one wait for a child; they go on when that child's final
// suspend hands control to its parent.
Routine::Handle Leaf(Routine::Handle root) {
    while (root.promise().child)
        root = root.promise().child;
    return root;
}

bool Ready(const Routine::promise_type& p, RoutinePhase phase) {
    switch (p.wait) {
        case WaitKind::NextFrame:
            // A routine suspended in frame 10 resumes in frame 11 at the earliest, even if another
            // update step runs in frame 10.
            return phase == RoutinePhase::Update && Time::frameCount > p.suspendedFrame;
        case WaitKind::GameSeconds:
            return phase == RoutinePhase::Update && Time::time >= p.deadline;
        case WaitKind::RealSeconds:
            return phase == RoutinePhase::Update && Time::unscaledTime >= p.deadline;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case WaitKind::FixedStep:
            return phase == RoutinePhase::FixedStep;
        case WaitKind::Predicate:
            return phase == RoutinePhase::Update && Time::frameCount > p.suspendedFrame &&
                   (!p.predicate || p.predicate());
        case WaitKind::Child:
            return false;
    }
    return false;
}

// The pointer holds until the list grows or is compacted, so don't keep it across a resume.
Entry* Find(uint64_t id) {
    for (auto& entry : State().entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// Resumes the routine at index i. Entries are only appended while stepping, so
// the index stays valid across the resume even when the vector grows.
void Resume(size_t i, Routine::Handle target) {
    State().entries[i].running = true;
    target.resume();
    // Looked up again, because the resumed code may have started routines and moved the vector's
    // storage.
    Entry* entry = &State().entries[i];
    entry->running = false;
    // Tests the root, not the target: a nested routine that ends continues its parent inside the
    // same resume, which may finish the whole chain.
    if (entry->root.done() || entry->stopped) {
        entry->root.destroy();
        entry->root = {};
        entry->stopped = true;
    }
}

void Compact() {
    SchedulerState& state = State();
    // A Start or Stop made from inside a running routine returns here; the outermost Start or Step
    // does the erasing.
    if (state.stepping > 0) return;
    std::erase_if(state.entries, [](const Entry& e) { return e.stopped && !e.running; });
}

void ResetScheduler() {
    SchedulerState& state = State();
    for (auto& entry : state.entries)
        if (entry.root) entry.root.destroy();
    state.entries.clear();
    state.nextId = 0;
    state.stepping = 0;
}

const bool kRegistered = (OnResetStatics(&ResetScheduler), true);

}  // namespace

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return {};
    SchedulerState& state = State();
    uint64_t id = ++state.nextId;
    state.entries.push_back(Entry{id, owner, routine.Release()});
    // Counts as stepping, so a Stop during the first run can't erase entries and shift the index
    // in use.
    ++state.stepping;
    Resume(state.entries.size() - 1, state.entries.back().root);
    --state.stepping;
    Compact();
    return RoutineId{id};
}

void RoutineScheduler::Stop(RoutineId id) {
    Entry* entry = Find(id.value);
    if (!entry || entry->stopped) return;
    entry->stopped = true;
    // A running routine is just flagged; Resume destroys its frame once it has suspended.
    if (!entry->running && entry->root) {
        entry->root.destroy();
        entry->root = {};
    }
    Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    // Collects the ids first, since Stop may erase entries from the list this loop walks.
    std::vector<uint64_t> ids;
    for (auto& entry : State().entries)
        if (entry.owner == owner && !entry.stopped) ids.push_back(entry.id);
    for (uint64_t id : ids)
        Stop(RoutineId{id});
}

bool RoutineScheduler::IsRunning(RoutineId id) {
    Entry* entry = Find(id.value);
    return entry && !entry->stopped;
}

void RoutineScheduler::Step(RoutinePhase phase) {
    SchedulerState& state = State();
    ++state.stepping;
    // Routines started during this pass lie beyond the count and wait for a later Step.
    const size_t count = state.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = state.entries[i];
        if (entry.stopped || entry.running || !entry.root) continue;
        Routine::Handle leaf = Leaf(entry.root);
        if (!Ready(leaf.promise(), phase)) continue;
        Resume(i, leaf);
    }
    --state.stepping;
    Compact();
}

size_t RoutineScheduler::Count() {
    size_t count = 0;
    for (auto& entry : State().entries)
        if (!entry.stopped) ++count;
    return count;
}

}  // namespace engine
