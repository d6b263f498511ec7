#pragma once
// Ready-made instances of object templates, reused rather than made and
// destroyed (the city's traffic cars). A pool is named by its template's
// resource path, and so is every instance, so a returned object finds its
// pool by its own name. Each pool keeps sleeping instances, instances in use
// that expire after a lifetime (real time, so they expire while paused too),
// and instances in use without expiry. One pool component per scene fills the
// registry as it is made and empties it when it goes.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

class GameObjectPool : public engine::Component {
public:
    struct QueueItem {
        int64_t destroyTime = 0;  // milliseconds on the calendar clock; 0 = none
        engine::Handle<engine::Object> gameObject;
    };

    struct PoolablePrefab {
        std::string prefabName;
        double timeToLive = 0;  // seconds; 0 or less: no expiry
        int prewarmCount = 0;
        std::vector<QueueItem> endlessGameObjects;
        std::deque<QueueItem> activeGameObjects;
        std::deque<QueueItem> sleepingGameObjects;

        void Fields(engine::FieldList& field) {
            field("prefabName", prefabName);
            field("timeToLive", timeToLive);
            field("prewarmCount", prewarmCount);
        }

        void PushToSleepItemsQueue(QueueItem item);
        void PushActiveItemToSleepItemsQueue();
        void PushEndlessItemToSleepItemsQueue(const QueueItem& item);
    };

    std::vector<PoolablePrefab> PoolablePrefabs;

    void Fields(engine::FieldList& field) override { field("PoolablePrefabs", PoolablePrefabs); }

    /// The registry of pools by name.
    static std::map<std::string, PoolablePrefab>& Pool();

    static void AddItemToSleepingPool(const std::string& prefabName);
    /// An instance placed and activated; lifetime `timeBeforeDestroy` seconds
    /// when above 0, else the pool's. Empty when the template cannot be made.
    static engine::Object* GetObjectFromPool(const std::string& prefabName,
                                             glm::vec3 position = glm::vec3(0),
                                             glm::quat rotation = glm::quat(1, 0, 0, 0),
                                             double timeBeforeDestroy = -1);
    static const QueueItem* GetItemFromSleepingPool(const std::string& prefabName,
                                                    double timeBeforeDestroy);
    /// Returns an instance early.
    static void PushBackGameObject(engine::Object* object);
    static void PushBackAllGameObjects();

    /// Milliseconds on the calendar clock, the scale of `destroyTime`.
    static int64_t NowMilliseconds();

    /// Instances made since the start, for checking that a warm pool makes none.
    static int64_t InstancesMade();

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
