/*
 * Implements what a component does through its object and world: switching itself on and off,
 * running routines under its own name as owner, and keeping a list of timed calls. The methods
 * here only add timed calls or flag them as cancelled; they neither run nor erase them.
 * GetTransform and GetWorld need an attached object, while the state checks accept a null one.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The scheduler knows routines by their owner's pointer, so they must end before it dangles.
Component::~Component() {
    RoutineScheduler::StopAll(this);
}

Transform& Component::GetTransform() const {
    return object_->transform;
}
World& Component::GetWorld() const {
    return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The flag is already stored, so a change made before waking or while the object is inactive
    // is kept without a call to the world.
    if (!awoken_ || !object_ || !object_->ActiveInHierarchy() || destroyPending_) return;
    if (enabled)
        GetWorld().EnableComponent(this);
    else
        GetWorld().DisableComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy() && !destroyPending_;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->ActiveInHierarchy()) {
        LogError("[{}] a routine cannot start while the object '{}' is inactive", typeName_,
                 object_ ? object_->name : std::string());
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    RoutineScheduler::Stop(id);
}
void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // The due time is absolute: a delay of 3 at time 12 is due at 15. The interval of -1 marks a
    // single call.
    timedCalls_.push_back({std::move(name), Time::time + delay, -1.0f, std::move(call)});
}

void Component::InvokeRepeating(std::string name, float delay, float interval,
                                std::function<void()> call) {
    if (interval <= 0) {
        LogError("[{}] InvokeRepeating needs an interval above 0", typeName_);
        return;
    }
    timedCalls_.push_back({std::move(name), Time::time + delay, interval, std::move(call)});
}

void Component::CancelInvoke(std::string_view name) {
    // Flags every call of that name. The entries keep their places in the list, which is why
    // IsInvoking skips cancelled ones.
    for (auto& call : timedCalls_)
        if (call.name == name) call.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& call : timedCalls_)
        call.cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                       [&](const TimedCall& c) { return !c.cancelled && c.name == name; });
}

}  // namespace engine
