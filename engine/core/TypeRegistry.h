#pragma once
// Component and asset types by the names that content files use. The app
// registers every game type explicitly at start-up.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace engine {

class TypeRegistry {
public:
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory = std::function<std::shared_ptr<Asset>()>;

    template <class T>
    static void RegisterComponent(std::string name) {
        AddName(typeid(T), name);
        AddComponent(std::move(name), [] { return std::make_unique<T>(); });
    }
    template <class T>
    static void RegisterAsset(std::string name) {
        AddAsset(std::move(name), [] { return std::make_shared<T>(); });
    }

    static void AddComponent(std::string name, ComponentFactory factory);
    static void AddAsset(std::string name, AssetFactory factory);
    static std::unique_ptr<engine::Component> CreateComponent(std::string_view name);
    static std::shared_ptr<engine::Asset> CreateAsset(std::string_view name);
    static bool HasComponent(std::string_view name);
    /// The registered name of a component type, or empty.
    static const std::string& NameOf(std::type_index type);
    static void AddName(std::type_index type, std::string name);
};

}  // namespace engine
