#pragma once
// Component singletons made on demand: found in the scene, made from the
// object template a class names, or made as a new empty object. The design
// pattern library's form decides persistence by an overridden Persistent();
// the game's copy by a field set in the scene. Once an instance has been
// destroyed (say while the application quits) nothing is made again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "framework/patterns/Attributes.h"
#include "framework/patterns/TypeName.h"

namespace Tarnwick::DesignPatterns::Singletons {

namespace detail {

struct SingletonFlags {
    bool created = false;
    bool destroyed = false;
};

// How the two copies differ: names, messages and where the template is named.
struct LibraryPolicy {
    static constexpr const char* kManyWarning =
        "There is more than one instance of Singleton of type '{}'. Keeping the first one. "
        "Destroying the others.";
    static constexpr const char* kMissingError =
        "Could not find Prefab '{}' on Resources for Singleton of type '{}'.";
    template <class T>
    static std::string TemplatePath() {
        if constexpr (requires { T::Resource().Name; }) return T::Resource().Name;
        return {};
    }
    template <class T>
    static std::string ObjectName() {
        return ShortTypeName<T>();
    }
};

struct GamePolicy {
    static constexpr const char* kManyWarning =
        "There is more than one instance of Singleton of type \"{}\". Keeping the first one. "
        "Destroying the others.";
    static constexpr const char* kMissingError =
        "Could not find Prefab \"{}\" on Resources for Singleton of type \"{}\".";
    template <class T>
    static std::string TemplatePath() {
        if constexpr (requires { T::Prefab().Name; }) return T::Prefab().Name;
        return {};
    }
    template <class T>
    static std::string ObjectName() {
        return QualifiedTypeName<T>();
    }
};

/// The shared body of both copies.
template <class T, class Policy>
class SingletonCore : public engine::Component {
public:
    static T* Instance() {
        if (!Flags()->created) CreateInstance();
        return Registered()->Get();
    }

    static void CreateInstance() {
        if (Flags()->destroyed) return;
        engine::World& world = engine::World::Current();
        std::vector<T*> found = world.FindObjectsOfType<T>();
        if (!found.empty()) {
            if (found.size() > 1) {
                engine::LogWarning(fmt::runtime(Policy::kManyWarning), QualifiedTypeName<T>());
                for (size_t i = 1; i < found.size(); ++i)
                    world.Destroy(&found[i]->GetObject());
            }
            *Registered() = engine::Handle<T>(found.front());
            found.front()->GetObject().SetActive(true);
        } else {
            const std::string path = Policy::template TemplatePath<T>();
            engine::Object* object = nullptr;
            if (!path.empty()) {
                object = engine::Resources::Instantiate(path);
                if (!object) {
                    engine::LogError(fmt::runtime(Policy::kMissingError), path,
                                     QualifiedTypeName<T>());
                    return;
                }
                object->name = path;
            } else {
                object = world.CreateObject(Policy::template ObjectName<T>());
            }
            if (!Registered()->Get()) {
                T* component = object->GetComponent<T>();
                if (!component) component = object->AddComponent<T>();
                if (!Registered()->Get()) *Registered() = engine::Handle<T>(component);
            }
        }
        Flags()->created = true;
        Flags()->destroyed = false;
    }

protected:
    virtual bool SurvivesSceneLoads() const = 0;

    void Awake() override {
        engine::World& world = GetWorld();
        if (T* live = Registered()->Get()) {
            if (SurvivesSceneLoads()) world.DontDestroyOnLoad(&GetObject());
            if (live != static_cast<T*>(this)) world.Destroy(&GetObject());
            return;
        }
        if (SurvivesSceneLoads()) {
            CreateInstance();
            world.DontDestroyOnLoad(&GetObject());
        }
    }

    void OnDestroy() override {
        Flags()->created = false;
        Flags()->destroyed = true;
    }

    static engine::Static<engine::Handle<T>>& Registered() {
        static engine::Static<engine::Handle<T>> instance;
        return instance;
    }
    static engine::Static<SingletonFlags>& Flags() {
        static engine::Static<SingletonFlags> flags;
        return flags;
    }
};

}  // namespace detail

/// The library's component singleton; Persistent() says whether it outlives scenes.
template <class T>
class SingletonComponent : public detail::SingletonCore<T, detail::LibraryPolicy> {
protected:
    virtual bool Persistent() const = 0;
    bool SurvivesSceneLoads() const final { return Persistent(); }
};

}  // namespace Tarnwick::DesignPatterns::Singletons

namespace Source::Scripts::Others::DesignPatterns {

/// The game's copy of the component singleton; `persistent` is set in the scene.
template <class T>
class SingletonComponent : public Tarnwick::DesignPatterns::Singletons::detail::SingletonCore<
                               T, Tarnwick::DesignPatterns::Singletons::detail::GamePolicy> {
public:
    bool persistent = false;

    void Fields(engine::FieldList& field) override { field("persistent", persistent); }

    static bool Instantiated() { return SingletonComponent::Flags()->created; }
    static bool Destroyed() { return SingletonComponent::Flags()->destroyed; }

protected:
    bool SurvivesSceneLoads() const final { return persistent; }
};

}  // namespace Source::Scripts::Others::DesignPatterns
