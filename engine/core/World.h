#pragma once
// The set of live objects and the frame that drives them. One world runs the
// game; tests may make their own. Objects and components are visited in the
// order they were made, so a run repeats.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the game runs in; set by whoever made it.
    static World& Current();
    static bool HasCurrent();
    static void SetCurrent(World* world);

    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// Destroys at the end of the frame, or after a delay in game seconds.
    void Destroy(Object* object, float delay = 0);
    void Destroy(Component* component);
    /// Destroys now; for scene unloads and teardown, never from inside a hook.
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    /// Destroys every object that does not live across scene loads.
    void DestroySceneObjects();
    /// Destroys every object, those kept across loads too; as the game closes.
    void DestroyAll();

    // Batches: components added inside a batch are awoken together when it ends,
    // after all their fields are set (templates and scenes load this way).
    void BeginBatch();
    void EndBatch();

    std::vector<Object*> RootObjects() const;
    const std::vector<Object*>& Objects() const { return objects_; }
    Object* FindByName(std::string_view name) const;  // active objects only
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (size_t slot : OfType<T>())
            if (Component* c = components_[slot]; Findable(c, includeInactive))
                return dynamic_cast<T*>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (size_t slot : OfType<T>())
            if (Component* c = components_[slot]; Findable(c, includeInactive))
                found.push_back(dynamic_cast<T*>(c));
        return found;
    }

    // The frame, in order: FixedStep (zero or more), Update, LateUpdate, then
    // drawing by the caller, then EndFrame.
    void FixedStep();
    void Update();
    void LateUpdate();
    void EndFrame();
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    /// Raised in each physics step after the components' FixedUpdate.
    Event<float> onPhysicsStep;
    /// Raised at the end of each frame, before destruction.
    Event<> onEndFrame;

    // Called by Object and Component; not for game code.
    void Register(Component* component);
    void Activate(Object* object);
    void Deactivate(Object* object);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);

private:
    struct Delayed {
        Handle<Object> object;
        double due;
    };

    // The slots in components_ that hold a T, in creation order, some since
    // emptied. Kept per type and brought up to date on each look-up, so a
    // search looks only at what was made since the last one.
    struct TypeSlots {
        std::vector<size_t> slots;
        size_t scanned = 0;
        unsigned generation = 0;
    };
    TypeSlots& SlotsOf(const std::type_info& type) const;
    template <class T>
    const std::vector<size_t>& OfType() const {
        TypeSlots& entry = SlotsOf(typeid(T));
        for (; entry.scanned < components_.size(); ++entry.scanned)
            if (dynamic_cast<T*>(components_[entry.scanned])) entry.slots.push_back(entry.scanned);
        return entry.slots;
    }

    static bool Findable(const Component* c, bool includeInactive);
    void RunStarts();
    void RunTimedCalls();
    void Awaken(Component* component);
    void Teardown(Object* object);
    void DestroyRoots(bool keepPersistent);
    void TeardownComponent(Component* component);
    void FlushDestroyed();
    void Compact();
    template <class Hook>
    void ForEachActive(Hook hook);

    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> objects_;        // creation order
    std::vector<Component*> components_;  // creation order; null once gone
    mutable std::unordered_map<std::type_index, TypeSlots> byType_;
    unsigned generation_ = 0;  // moves on whenever components_ closes its gaps
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Delayed> delayed_;
    int batchDepth_ = 0;
    int iterating_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
