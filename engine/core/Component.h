#pragma once
// Base of every behaviour attached to an object. The world calls the lifecycle
// hooks in a defined order: Awake, OnEnable, Start before the first update,
// then FixedUpdate each physics step, Update and LateUpdate each frame, and
// OnDisable and OnDestroy when it goes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class FieldList;
class Object;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    /// The registered type name, as written in content files.
    const std::string& TypeName() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool DestroyPendingOrDead() const { return destroyPending_ || !IsAlive(); }

    /// Lists the fields that content files set; loading and cloning come from it.
    virtual void Fields(FieldList&) {}

    // Routines, stopped when the object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Timed calls in game time, cancelled by name or all at once.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class World;
    friend class Object;

    struct TimedCall {
        std::string name;
        double due;
        float interval;  // below 0: once
        std::function<void()> call;
        bool cancelled = false;
    };

    Object* object_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyPending_ = false;
    std::vector<TimedCall> timedCalls_;
    int runningCalls_ = 0;
    size_t slot_ = 0;  // where the world keeps it, in creation order
};

}  // namespace engine
