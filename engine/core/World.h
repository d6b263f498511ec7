#pragma once
// The set of live objects and the frame that drives them. One world runs the
// game; tests may make their own. Objects and components are visited in the
// order they were made, so a run repeats.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
        for (Component* c : components_)
            if (auto* typed = dynamic_cast<T*>(c); typed && Findable(c, includeInactive))
                return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (auto* typed = dynamic_cast<T*>(c); typed && Findable(c, includeInactive))
                found.push_back(typed);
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
