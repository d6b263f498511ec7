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

namespace detail {

// The one asset of T, shared by the library and the game forms.
template <class T>
std::shared_ptr<T>& StoredAsset() {
    static engine::Static<std::shared_ptr<T>> instance;
    return *instance;
}

// The asset loaded from `name`, or nullptr; either way said in the log.
template <class T>
std::shared_ptr<T> LoadNamed(const std::string& name) {
    auto loaded = engine::Resources::Load<T>(name);
    engine::Log("[{}::LoadAsset] {}{}", ShortTypeName<T>(), name,
                loaded ? " load success" : " load fail");
    return loaded;
}

template <class T>
std::shared_ptr<T> MakeNamed(const std::string& name) {
    auto made = std::make_shared<T>();
    engine::Log("[{}::CreateAsset] {}{}", ShortTypeName<T>(), name,
                made ? " creation success" : " creation fail");
    return made;
}

}  // namespace detail

template <class T>
class SingletonAsset : public engine::Asset {
public:
    static std::shared_ptr<T> Instance() {
        auto& instance = detail::StoredAsset<T>();
        if (!instance || !instance->IsAlive()) instance = LoadAsset();
        return instance;
    }

    static std::shared_ptr<T> LoadAsset() {
        if constexpr (!requires { T::Asset().Name; }) {
            engine::LogError("[{}::LoadAsset] AssetAttribute required", ShortTypeName<T>());
            return nullptr;
        } else {
            const Attributes::AssetAttribute attribute = T::Asset();
            auto loaded = detail::LoadNamed<T>(attribute.Name);
            return loaded ? loaded : CreateAsset(attribute);
        }
    }

    static std::shared_ptr<T> CreateAsset(const Attributes::AssetAttribute& attribute) {
        return detail::MakeNamed<T>(attribute.Name);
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
        auto& instance = Tarnwick::DesignPatterns::Singletons::detail::StoredAsset<T>();
        if (!instance || !instance->IsAlive()) instance = LoadAsset();
        return instance;
    }

    static std::shared_ptr<T> LoadAsset() {
        namespace detail = Tarnwick::DesignPatterns::Singletons::detail;
        if constexpr (!requires { T::Resource().Name; }) {
            engine::LogError("[{}::LoadAsset] ResourceAttribute required",
                             Tarnwick::DesignPatterns::ShortTypeName<T>());
            return nullptr;
        } else {
            const ResourceAttribute attribute = T::Resource();
            auto loaded = detail::LoadNamed<T>(attribute.Name);
            return loaded ? loaded : CreateAsset(attribute);
        }
    }

    static std::shared_ptr<T> CreateAsset(const ResourceAttribute& attribute) {
        CreateFolder(attribute.Root);
        return Tarnwick::DesignPatterns::Singletons::detail::MakeNamed<T>(attribute.Name);
    }

    static void CreateFolder(const std::string& root) {
        if (ApplicationDataPath().empty()) return;
        std::error_code error;
        std::filesystem::create_directories(ApplicationDataPath() / ".." / root, error);
    }
};

template <class T>
using Singleton = Tarnwick::DesignPatterns::Singletons::Singleton<T>;

}  // namespace Source::Scripts::Others::DesignPatterns
