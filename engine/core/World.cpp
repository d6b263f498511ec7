/*
 * Owns the objects of a running world and drives their components through awake, enable, start,
 * update and destroy. Register puts a component in a slot of components_, and the frame steps walk
 * those slots by index. Destruction has two stages: teardown calls the closing hooks, marks things
 * dead and empties their slots, then Compact frees them and closes the gaps once no loop is
 * running. Destroy only queues work for EndFrame, while DestroyImmediate tears down at once.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

// The most runs of one repeating call in a frame, as many as physics steps.
constexpr int kMaxTimedCallRuns = 8;

namespace {
World* gCurrent = nullptr;
const bool kRegistered = (OnResetStatics([] { gCurrent = nullptr; }), true);

// Calls a hook and keeps a throwing component from taking the frame down.
template <class Call>
void Guarded(Component* c, const char* hook, Call call) {
    // A std::exception is logged and the caller carries on, so the state flags set before a hook
    // stand even when the hook throws.
    try {
        call();
    } catch (const std::exception& error) {
        LogError("[{}::{}] {}", c->TypeName(), hook, error.what());
    }
}
}  // namespace

World::World() {
    // The first world made becomes the current one; later worlds leave it alone until SetCurrent
    // is called.
    if (!gCurrent) gCurrent = this;
}

World::~World() {
    // RootObjects returns a separate list, which is needed because each DestroyImmediate may
    // compact objects_.
    for (Object* root : RootObjects())
        DestroyImmediate(root);
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() {
    if (!gCurrent) {
        LogError("[World] no world is running");
        std::abort();
    }
    return *gCurrent;
}

bool World::HasCurrent() {
    return gCurrent != nullptr;
}
void World::SetCurrent(World* world) {
    gCurrent = world;
}

Object* World::CreateObject(std::string name, Object* parent) {
    owned_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object* object = owned_.back().get();
    objects_.push_back(object);
    if (parent) object->SetParent(parent, false);
    return object;
}

void World::Destroy(Object* object, float delay) {
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        // Holds a handle, not a pointer, as the object may die before its time. At time 10 with a
        // delay of 2.5 it is due at 12.5, and the first EndFrame at or after that queues it.
        delayed_.push_back({Handle<Object>(object), Time::time + delay});
        return;
    }
    // The flag hides the object from the find methods and stops it being queued twice. Its
    // components stay enabled, so their updates still run until the flush in EndFrame.
    object->destroyPending_ = true;
    pendingDestroy_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingComponentDestroy_.push_back(component);
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    Teardown(object);
    // Compact puts off its work while a loop is running, so the parent's list is corrected here
    // straight away.
    if (object->parent_) std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
    Compact();
}

void World::DontDestroyOnLoad(Object* object) {
    // DestroyRoots looks at the flag on roots only, so marking a child keeps its whole tree.
    if (object) object->Root()->persistent_ = true;
}

void World::DestroySceneObjects() {
    DestroyRoots(true);
}

void World::DestroyAll() {
    DestroyRoots(false);
}

// Every object goes through OnDisable and OnDestroy before any is freed, so a
// component can still reach its neighbours under other roots as it goes.
void World::DestroyRoots(bool keepPersistent) {
    for (Object* root : RootObjects())
        if (!keepPersistent || !root->persistent_) Teardown(root);
    Compact();
}

void World::BeginBatch() {
    ++batchDepth_;
}

void World::EndBatch() {
    // Batches nest, and only the outermost end wakes the waiting components, in the order they
    // were registered. Those on inactive objects are dropped from the list; Activate wakes them
    // later because awoken_ is still false.
    if (--batchDepth_ > 0) return;
    batchDepth_ = 0;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (Component* c : pending)
        if (c->IsAlive() && !c->awoken_ && c->object_->ActiveInHierarchy()) Awaken(c);
}

std::vector<Object*> World::RootObjects() const {
    std::vector<Object*> roots;
    for (Object* o : objects_)
        if (o && o->IsAlive() && !o->parent_) roots.push_back(o);
    return roots;
}

Object* World::FindByName(std::string_view name) const {
    for (Object* o : objects_)
        if (o && o->IsAlive() && !o->destroyPending_ && o->name == name && o->ActiveInHierarchy())
            return o;
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (Object* o : objects_)
        if (o && o->IsAlive() && !o->destroyPending_ && o->tag == tag && o->ActiveInHierarchy())
            found.push_back(o);
    return found;
}

World::TypeSlots& World::SlotsOf(const std::type_info& type) const {
    TypeSlots& entry = byType_[std::type_index(type)];
    // Compact raises generation_ when it renumbers slots, so an entry filled before that is
    // emptied here instead of pointing at the wrong components.
    if (entry.generation != generation_) entry = {{}, 0, generation_};
    return entry;
}

bool World::Findable(const Component* c, bool includeInactive) {
    if (!c || c->destroyPending_ || c->object_->destroyPending_) return false;
    return includeInactive || c->IsActiveAndEnabled();
}

void World::Register(Component* component) {
    // The slot is the index the component is about to take, so teardown can empty it without a
    // search.
    component->slot_ = components_.size();
    components_.push_back(component);
    if (batchDepth_ > 0)
        pendingAwake_.push_back(component);
    else if (component->object_->ActiveInHierarchy())
        Awaken(component);
}

void World::Awaken(Component* c) {
    // Set before the hook, so that activating the object from inside Awake does not wake the
    // component again.
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
    // Awake may have destroyed or disabled the component or deactivated its object, so all three
    // are checked again before OnEnable.
    if (c->destroyPending_ || !c->enabled_ || !c->object_->ActiveInHierarchy()) return;
    c->enableCalled_ = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    if (!c->started_) pendingStart_.push_back(c);
}

void World::EnableComponent(Component* c) {
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    Guarded(c, "OnEnable", [&] { c->OnEnable(); });
    if (!c->started_) pendingStart_.push_back(c);
}

void World::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::Activate(Object* object) {
    if (!object->activeSelf_) return;
    // Components of the object first, then its children, each in order.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyPending_) continue;
        if (!c->awoken_) {
            if (batchDepth_ > 0) continue;  // awoken when the batch ends
            Awaken(c);
        } else if (c->enabled_) {
            EnableComponent(c);
        }
    }
    // Walks a copy, since hooks run below may add or remove children.
    auto children = object->children_;
    for (Object* child : children)
        Activate(child);
}

void World::Deactivate(Object* object) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        // Routines stop even on a component that is already disabled. Timed calls are left alone,
        // and RunTimedCalls does not ask for an enabled component, so they go on while the object
        // is inactive.
        RoutineScheduler::StopAll(c);
        DisableComponent(c);
    }
    auto children = object->children_;
    for (Object* child : children)
        if (child->activeSelf_) Deactivate(child);
}

void World::RunStarts() {
    // Taking the list first means a component enabled during a Start waits for the next RunStarts.
    // One that was enabled, disabled and enabled again may be listed twice; started_ lets only the
    // first entry through.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : pending) {
        if (!c->IsAlive() || c->started_) continue;
        if (!c->enableCalled_) {
            pendingStart_.push_back(c);  // starts when it is next enabled
            continue;
        }
        c->started_ = true;
        Guarded(c, "Start", [&] { c->Start(); });
    }
}

template <class Hook>
void World::ForEachActive(Hook hook) {
    // While iterating_ is above zero Compact moves nothing, so indices stay valid and torn-down
    // components show up as null slots. The count is fixed beforehand, so components added by a
    // hook wait for the next pass.
    ++iterating_;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->enableCalled_ && c->started_) hook(c);
    }
    --iterating_;
}

void World::FixedStep() {
    // Starts run here as well as in Update, so a component's Start comes before its first
    // FixedUpdate even when a physics step comes first.
    RunStarts();
    ForEachActive([](Component* c) { Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
    onPhysicsStep.Raise(Time::kFixedDeltaTime);
    RoutineScheduler::Step(RoutinePhase::FixedStep);
}

void World::Update() {
    RunStarts();
    ForEachActive([](Component* c) { Guarded(c, "Update", [&] { c->Update(); }); });
    RunTimedCalls();
    RoutineScheduler::Step(RoutinePhase::Update);
}

void World::LateUpdate() {
    ForEachActive([](Component* c) { Guarded(c, "LateUpdate", [&] { c->LateUpdate(); }); });
}

void World::RunTimedCalls() {
    ++iterating_;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || c->destroyPending_ || !c->awoken_) continue;
        ++c->runningCalls_;
        for (size_t k = 0; k < c->timedCalls_.size(); ++k) {
            // A repeating call runs as many times as its interval fits into
            // the frame, so a short step (a traffic car's drive step) keeps
            // its rate when frames are slow; past the cap the backlog is let go.
            for (int runs = 0;; ++runs) {
                auto& call = c->timedCalls_[k];  // a run may add calls and move the list
                if (call.cancelled || Time::time < call.due) break;
                if (runs == kMaxTimedCallRuns) {
                    // With an interval of 0.01, due at 1.00 and the time at 1.12, eight runs bring
                    // due to 1.08; the rest are skipped and the next is due at 1.13.
                    call.due = Time::time + call.interval;
                    break;
                }
                auto run = call.call;
                // Advancing from due, not from the current time, keeps the rate: due at 1.00 with
                // an interval of 0.05 and the time at 1.12 gives three runs and leaves 1.15. A
                // call without an interval is spent before it runs.
                if (call.interval > 0)
                    call.due += call.interval;
                else
                    call.cancelled = true;
                Guarded(c, "Invoke", [&] { run(); });
            }
        }
        --c->runningCalls_;
        if (c->runningCalls_ == 0)
            std::erase_if(c->timedCalls_, [](const auto& t) { return t.cancelled; });
    }
    --iterating_;
}

void World::EndFrame() {
    // Routines and listeners go first, so anything they destroy, along with delayed objects now
    // due, goes in this frame's flush.
    RoutineScheduler::Step(RoutinePhase::EndOfFrame);
    onEndFrame.Raise();
    for (auto& d : delayed_)
        if (d.object && Time::time >= d.due) Destroy(d.object.Get());
    std::erase_if(delayed_, [](const Delayed& d) { return !d.object || Time::time >= d.due; });
    FlushDestroyed();
}

void World::ApplicationPause(bool paused) {
    ForEachActive([&](Component* c) {
        Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
}

void World::ApplicationQuit() {
    ForEachActive(
        [](Component* c) { Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

void World::TeardownComponent(Component* c) {
    if (!c->IsAlive()) return;
    c->destroyPending_ = true;
    if (c->enableCalled_) {
        // Cleared first so a DisableComponent made from within the hook does nothing.
        c->enableCalled_ = false;
        Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    RoutineScheduler::StopAll(c);
    c->timedCalls_.clear();
    c->MarkDead();
    std::erase(pendingAwake_, c);
    std::erase(pendingStart_, c);
    // The slot is emptied, not erased, because erasing would shift later components under a
    // running loop.
    if (c->slot_ < components_.size() && components_[c->slot_] == c)
        components_[c->slot_] = nullptr;
    dirty_ = true;
}

void World::Teardown(Object* object) {
    object->destroyPending_ = true;
    for (size_t i = 0; i < object->components_.size(); ++i)
        TeardownComponent(object->components_[i].get());
    auto children = object->children_;
    for (Object* child : children)
        Teardown(child);
    // Marked dead only after its children, so their closing hooks still find a living parent.
    object->MarkDead();
    dirty_ = true;
}

void World::FlushDestroyed() {
    // Closing hooks may queue more destruction. Each pass takes the lists away and leaves empty
    // ones to fill, and the loop repeats until both stay empty.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto components = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : components) {
            if (!c->IsAlive()) continue;
            TeardownComponent(c);
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (Object* o : objects) {
            if (!o->IsAlive()) continue;
            Teardown(o);
            if (o->parent_ && o->parent_->IsAlive()) std::erase(o->parent_->children_, o);
            o->parent_ = nullptr;
        }
    }
    Compact();
}

void World::Compact() {
    // Returning early leaves dirty_ set, so a later call does the work.
    if (!dirty_ || iterating_ > 0) return;
    dirty_ = false;
    if (std::erase(components_, nullptr) > 0) {
        // Slots A, null, B become A, B, so B moves from slot 2 to slot 1. The new generation tells
        // SlotsOf that its saved entries are out of date.
        for (size_t i = 0; i < components_.size(); ++i)
            components_[i]->slot_ = i;
        ++generation_;
    }
    // The lists of raw pointers are pruned before owned_ frees the dead objects, because each test
    // reads the object it points to.
    for (auto& owned : owned_) {
        Object* o = owned.get();
        if (!o->IsAlive()) continue;
        std::erase_if(o->children_, [](Object* child) { return !child->IsAlive(); });
        std::erase_if(o->components_, [](const auto& c) { return !c->IsAlive(); });
    }
    std::erase_if(objects_, [](Object* o) { return !o->IsAlive(); });
    std::erase_if(owned_, [](const auto& o) { return !o->IsAlive(); });
}

}  // namespace engine
