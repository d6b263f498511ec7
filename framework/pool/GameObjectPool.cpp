/*
 * Recycles objects by prefab name instead of making and destroying them. Each pool has a sleeping
 * queue, a queue of active items with an expiry time and a list of endless ones. Getting an object
 * moves the front sleeper to one of the latter two; a push back or an expiry found by Update
 * returns it. The pools, their container object and the registered component sit in one static
 * state that Awake sets up and the methods share.
 */
#include "framework/pool/GameObjectPool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "framework/utilities/DateTimeExtension.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// The handles name the object that sleepers are parented to and the pool component now in charge.
// The count of made instances grows with each successful instantiation and is not reset when the
// pools are cleared.
struct PoolState {
    std::map<std::string, GameObjectPool::PoolablePrefab> pools;
    engine::Handle<engine::Object> container;
    engine::Handle<GameObjectPool> component;
    int64_t made = 0;
};

PoolState& State() {
    static engine::Static<PoolState> state;
    return *state;
}

// Puts an instance to sleep under the pool object, as it was made.
void Sleep(engine::Object& object) {
    object.SetActive(false);
    // Without a container the object is still deactivated, but keeps its parent.
    if (engine::Object* container = State().container.Get()) object.SetParent(container, false);
}

}  // namespace

std::map<std::string, GameObjectPool::PoolablePrefab>& GameObjectPool::Pool() {
    return State().pools;
}

int64_t GameObjectPool::NowMilliseconds() {
    return DateTimeExtension::ToUnixTime(DateTimeExtension::Now());
}

int64_t GameObjectPool::InstancesMade() {
    return State().made;
}

void GameObjectPool::Awake() {
    State().container = engine::Handle<engine::Object>(&GetObject());
    State().component = engine::Handle<GameObjectPool>(this);
    for (const PoolablePrefab& entry : PoolablePrefabs) {
        // A name that already has a pool keeps its first settings; the repeated entry is logged
        // and prewarms nothing.
        auto [it, added] = Pool().try_emplace(entry.prefabName);
        if (!added) {
            engine::LogError("[GameObjectPool::Awake] Pool {} is listed twice", entry.prefabName);
            continue;
        }
        it->second.prefabName = entry.prefabName;
        it->second.timeToLive = entry.timeToLive;
        it->second.prewarmCount = entry.prewarmCount;
        for (int i = 0; i < entry.prewarmCount; ++i)
            AddItemToSleepingPool(entry.prefabName);
    }
}

void GameObjectPool::OnDestroy() {
    // When a later component's Awake has taken over the registration, the end of the earlier one
    // must leave the shared pools alone.
    if (State().component.Get() == this) {
        Pool().clear();
        State().component.Reset();
    }
}

void GameObjectPool::AddItemToSleepingPool(const std::string& prefabName) {
    engine::Object* object = engine::Resources::Instantiate(prefabName, State().container.Get());
    if (!object) {
        engine::LogError("[GameObjectPool::AddItemToSleepingPool] Object with name {} is null",
                         prefabName);
        return;
    }
    ++State().made;
    object->name = prefabName;
    object->SetActive(false);
    // Creates the pool if the name was not listed. A failed instantiation returned earlier, so it
    // leaves no empty pool behind.
    PoolablePrefab& pool = Pool()[prefabName];
    if (pool.prefabName.empty()) pool.prefabName = prefabName;
    pool.sleepingGameObjects.push_back(QueueItem{0, engine::Handle<engine::Object>(object)});
}

engine::Object* GameObjectPool::GetObjectFromPool(const std::string& prefabName, glm::vec3 position,
                                                  glm::quat rotation, double timeBeforeDestroy) {
    if (!Pool().contains(prefabName)) {
        engine::LogWarning(
            "[GameObjectPool::GetObjectFromPool] Object with name {} not present in dictionary",
            prefabName);
        AddItemToSleepingPool(prefabName);
    }
    // Looked up after the call above, which may have just created the pool. If instantiation
    // failed there is still none, and GetItemFromSleepingPool logs that and returns null.
    auto it = Pool().find(prefabName);
    if (it != Pool().end() && it->second.sleepingGameObjects.empty()) {
        engine::LogWarning("[GameObjectPool::GetObjectFromPool] Object with name {} is not enough",
                           prefabName);
        AddItemToSleepingPool(prefabName);
    }
    // Placed before it wakes, so that its body is made where it appears and
    // nothing drags it back to where it slept.
    if (it != Pool().end() && !it->second.sleepingGameObjects.empty())
        if (engine::Object* next = it->second.sleepingGameObjects.front().gameObject.Get())
            next->transform.SetPositionAndRotation(position, rotation);
    const QueueItem* item = GetItemFromSleepingPool(prefabName, timeBeforeDestroy);
    if (!item) return nullptr;
    engine::Object* object = item->gameObject.Get();
    // Applied again after SetActive, so the requested placement wins over a move made while the
    // object woke.
    object->transform.SetPositionAndRotation(position, rotation);
    return object;
}

// The returned pointer refers to the item inside its queue, so use it before that queue changes.
const GameObjectPool::QueueItem* GameObjectPool::GetItemFromSleepingPool(
    const std::string& prefabName, double timeBeforeDestroy) {
    auto it = Pool().find(prefabName);
    if (it == Pool().end() || it->second.sleepingGameObjects.empty()) {
        engine::LogError("[GameObjectPool::GetItemFromSleepingPool] {} queueItem is null",
                         prefabName);
        return nullptr;
    }
    PoolablePrefab& pool = it->second;
    QueueItem item = pool.sleepingGameObjects.front();
    pool.sleepingGameObjects.pop_front();
    if (!item.gameObject) {
        engine::LogError(
            "[GameObjectPool::GetItemFromSleepingPool] {} queueItem gameObject is null",
            prefabName);
        return nullptr;
    }
    // A positive time from the caller overrides the pool's own; zero or less falls back to
    // timeToLive. If that is not positive either, the item is endless and Update does not touch
    // it.
    const double lifetime = timeBeforeDestroy > 0 ? timeBeforeDestroy : pool.timeToLive;
    const QueueItem* placed;
    if (lifetime > 0) {
        // A lifetime of 2.5 seconds becomes 2500 added to the current milliseconds.
        item.destroyTime = NowMilliseconds() +
                           static_cast<int64_t>(std::llround(lifetime * kMillisecondsPerSecond));
        pool.activeGameObjects.push_back(item);
        placed = &pool.activeGameObjects.back();
    } else {
        pool.endlessGameObjects.push_back(item);
        placed = &pool.endlessGameObjects.back();
    }
    item.gameObject->SetActive(true);
    return placed;
}

// Ignores null, objects already being destroyed and calls made while no pool component is
// registered. The object is put to sleep before its pool is looked up, so one whose name matches
// no pool is deactivated too.
void GameObjectPool::PushBackGameObject(engine::Object* object) {
    if (!State().component || !object || object->DestroyPending()) return;
    Sleep(*object);
    // The pool is found by the object's name, which was set to the prefab name when it was made;
    // renaming an instance breaks this link.
    auto it = Pool().find(object->name);
    if (it == Pool().end()) return;
    PoolablePrefab& pool = it->second;
    auto endless = std::find_if(pool.endlessGameObjects.begin(), pool.endlessGameObjects.end(),
                                [object](const QueueItem& i) { return i.gameObject == object; });
    if (endless != pool.endlessGameObjects.end()) {
        pool.PushEndlessItemToSleepItemsQueue(*endless);
        return;
    }
    // A timed item stays in the active queue with its expiry set to 0, which counts as expired.
    // Update moves it to the sleeping queue once it is the head, and until then it cannot be
    // handed out again.
    for (QueueItem& active : pool.activeGameObjects)
        if (active.gameObject == object) active.destroyTime = 0;
}

void GameObjectPool::PushBackAllGameObjects() {
    for (auto& [name, pool] : Pool()) {
        // Runs backwards and checks the index again because each push back may erase entries from
        // this very list.
        for (size_t i = pool.endlessGameObjects.size(); i-- > 0;)
            if (i < pool.endlessGameObjects.size())
                PushBackGameObject(pool.endlessGameObjects[i].gameObject.Get());
        std::vector<engine::Object*> active;
        for (const QueueItem& item : pool.activeGameObjects)
            active.push_back(item.gameObject.Get());
        for (engine::Object* object : active)
            PushBackGameObject(object);
    }
}

void GameObjectPool::PoolablePrefab::PushToSleepItemsQueue(QueueItem item) {
    engine::Object* object = item.gameObject.Get();
    // The callers have already taken the item out of its queue, so returning here drops a dead
    // object from the pool for good.
    if (!object || object->DestroyPending()) return;
    item.destroyTime = 0;
    sleepingGameObjects.push_back(item);
    Sleep(*object);
    // Undoes scaling done while the object was in use, so the next user gets it at scale 1.
    object->transform.localScale = glm::vec3(1);
}

void GameObjectPool::PoolablePrefab::PushActiveItemToSleepItemsQueue() {
    QueueItem head = activeGameObjects.front();
    activeGameObjects.pop_front();
    PushToSleepItemsQueue(head);
}

void GameObjectPool::PoolablePrefab::PushEndlessItemToSleepItemsQueue(const QueueItem& item) {
    // The argument may refer to an element of the list being erased from, as it does when
    // PushBackGameObject calls, so it is copied first.
    QueueItem kept = item;
    std::erase_if(endlessGameObjects,
                  [&](const QueueItem& i) { return i.gameObject == kept.gameObject; });
    PushToSleepItemsQueue(kept);
}

// Only heads are examined: an item that expired behind one that has not
// waits for it, which keeps the check at one comparison per pool.
void GameObjectPool::Update() {
    const int64_t now = NowMilliseconds();
    // An expiry equal to now counts as expired. With now at 5000 and expiries 4000, 5000, 6000 and
    // 0 in that order, the first two go to sleep and the 0 waits behind 6000.
    for (auto& [name, pool] : Pool())
        while (!pool.activeGameObjects.empty() && pool.activeGameObjects.front().destroyTime <= now)
            pool.PushActiveItemToSleepItemsQueue();
}
