/*
 * Hosts routines on one shared component that is looked up, and created when absent, at each use.
 * Start, Stop and the plain DelayAction go through Instance, which calls Init when the stored
 * handle yields no usable host. Both DelayAction forms wrap their action in DelayActionRoutine and
 * differ only in which component runs it.
 */
#include "framework/routines/CoroutineContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "framework/routines/Yielders.h"

namespace {
engine::Static<engine::Handle<CoroutineContainer>>& Stored() {
    static engine::Static<engine::Handle<CoroutineContainer>> instance;
    return instance;
}
}  // namespace

CoroutineContainer* CoroutineContainer::Instance() {
    // A host already marked for destruction can still be reached through the handle, so it counts
    // as gone; a routine started on it would be lost with it.
    CoroutineContainer* host = Stored()->Get();
    if (!host || host->GetObject().DestroyPending()) Init();
    // Read the handle again, because Init replaces it and `host` still holds the old result.
    return Stored()->Get();
}

// Makes a new host without looking for an existing one; that check is in Instance.
void CoroutineContainer::Init() {
    engine::World& world = engine::World::Current();
    engine::Object* object = world.CreateObject("CoroutineContainer");
    *Stored() = engine::Handle<CoroutineContainer>(object->AddComponent<CoroutineContainer>());
    world.DontDestroyOnLoad(object);
}

engine::RoutineId CoroutineContainer::Start(engine::Routine routine) {
    return Instance()->StartRoutine(std::move(routine));
}

void CoroutineContainer::Stop(engine::RoutineId id) {
    // Goes through Instance too, so stopping when no host exists creates one.
    Instance()->StopRoutine(id);
}

engine::RoutineId CoroutineContainer::DelayAction(float seconds, std::function<void()> action) {
    return Start(DelayActionRoutine(seconds, std::move(action)));
}

engine::RoutineId CoroutineContainer::DelayAction(float seconds, std::function<void()> action,
                                                  engine::Handle<engine::Component> host) {
    // The handle is tested first because the other two checks dereference it.
    if (!host || host->DestroyPendingOrDead() || !host->IsActiveAndEnabled()) {
        engine::LogWarning(
            "[CoroutineContainer::DelayAction] A routine cannot be started on a destroyed or "
            "inactive component; nothing happens");
        // The empty id tells the caller that nothing was started; `action` is dropped without
        // being run.
        return {};
    }
    return host->StartRoutine(DelayActionRoutine(seconds, std::move(action)));
}

// Both parameters are taken by value so that they live in the coroutine frame; references to the
// caller's objects could dangle during the wait. `action` must hold a callable, since calling an
// empty std::function throws.
engine::Routine CoroutineContainer::DelayActionRoutine(float seconds,
                                                       std::function<void()> action) {
    co_await Yielders::WaitForSecondsRealtime(seconds);
    action();
}
