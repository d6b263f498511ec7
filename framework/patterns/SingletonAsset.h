#pragma once
// Data-asset singletons: loaded on first read from the resource path that the
// class names, or made in memory with default values when the resource is
// missing (not saved; every run without it gets fresh defaults). The library
// form reads an AssetAttribute, the game's copy a ResourceAttribute and also
// makes the asset's folder when it has to create one.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "framework/patterns/Attributes.h"
#include "framework/patterns/TypeName.h"

namespace Tarnwick::DesignPatterns::Singletons {

template <class T>
class SingletonAsset : public engine::Asset {
public:
    static std::shared_ptr<T> Instance() {
        auto& instance = *Stored();
        if (!instance || !instance->IsAlive()) instance = LoadAsset();
        return instance;
    }

    static std::shared_ptr<T> LoadAsset() {
        const std::string type = ShortTypeName<T>();
        if constexpr (!requires { T::Asset().Name; }) {
            engine::LogError("[{}::LoadAsset] AssetAttribute required", type);
            return nullptr;
        } else {
            const Attributes::AssetAttribute attribute = T::Asset();
            auto loaded = engine::Resources::Load<T>(attribute.Name);
            engine::Log("[{}::LoadAsset] {}{}", type, attribute.Name,
                        loaded ? " load success" : " load fail");
            return loaded ? loaded : CreateAsset(attribute);
        }
    }

    static std::shared_ptr<T> CreateAsset(const Attributes::AssetAttribute& attribute) {
        auto made = std::make_shared<T>();
        engine::Log("[{}::CreateAsset] {}{}", ShortTypeName<T>(), attribute.Name,
                    made ? " creation success" : " creation fail");
        return made;
    }

private:
    static engine::Static<std::shared_ptr<T>>& Stored() {
        static engine::Static<std::shared_ptr<T>> instance;
        return instance;
    }
};

/// A plain object made by its default constructor on first use.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& instance = *Stored();
        if (!instance) instance = std::make_shared<T>();
        return *instance;
    }

private:
    static engine::Static<std::shared_ptr<T>>& Stored() {
        static engine::Static<std::shared_ptr<T>> instance;
        return instance;
    }
};

}  // namespace Tarnwick::DesignPatterns::Singletons

namespace Source::Scripts::Others::DesignPatterns {

/// Where CreateAsset makes an asset's folder: set by the app to its data
/// folder; empty makes none.
std::filesystem::path& ApplicationDataPath();

template <class T>
class SingletonAsset : public engine::Asset {
public:
    static std::shared_ptr<T> Instance() {
        auto& instance = *Stored();
        if (!instance || !instance->IsAlive()) instance = LoadAsset();
        return instance;
    }

    static std::shared_ptr<T> LoadAsset() {
        const std::string type = Tarnwick::DesignPatterns::ShortTypeName<T>();
        if constexpr (!requires { T::Resource().Name; }) {
            engine::LogError("[{}::LoadAsset] ResourceAttribute required", type);
            return nullptr;
        } else {
            const ResourceAttribute attribute = T::Resource();
            auto loaded = engine::Resources::Load<T>(attribute.Name);
            engine::Log("[{}::LoadAsset] {}{}", type, attribute.Name,
                        loaded ? " load success" : " load fail");
            return loaded ? loaded : CreateAsset(attribute);
        }
    }

    static std::shared_ptr<T> CreateAsset(const ResourceAttribute& attribute) {
        CreateFolder(attribute.Root);
        auto made = std::make_shared<T>();
        engine::Log("[{}::CreateAsset] {}{}", Tarnwick::DesignPatterns::ShortTypeName<T>(),
                    attribute.Name, made ? " creation success" : " creation fail");
        return made;
    }

    static void CreateFolder(const std::string& root) {
        if (ApplicationDataPath().empty()) return;
        std::error_code error;
        std::filesystem::create_directories(ApplicationDataPath() / ".." / root, error);
    }

private:
    static engine::Static<std::shared_ptr<T>>& Stored() {
        static engine::Static<std::shared_ptr<T>> instance;
        return instance;
    }
};

template <class T>
using Singleton = Tarnwick::DesignPatterns::Singletons::Singleton<T>;

}  // namespace Source::Scripts::Others::DesignPatterns
