/*
 * Keeps the tables that turn a name into a new component or asset, and a component type back into
 * its name. The Add calls fill them, and a lookup with an unknown key gives null, false or an
 * empty string.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

namespace engine {
namespace {
// The transparent std::less<> lets find take a string_view without building a std::string.
struct Tables {
    std::map<std::string, TypeRegistry::ComponentFactory, std::less<>> components;
    std::map<std::string, TypeRegistry::AssetFactory, std::less<>> assets;
    std::map<std::type_index, std::string> names;
};
Tables& State() {
    static Tables tables;
    return tables;
}
}  // namespace

void TypeRegistry::AddComponent(std::string name, ComponentFactory factory) {
    // Adding a name twice replaces the earlier factory.
    State().components[std::move(name)] = std::move(factory);
}

void TypeRegistry::AddAsset(std::string name, AssetFactory factory) {
    State().assets[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    auto it = State().components.find(name);
    return it == State().components.end() ? nullptr : it->second();
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto it = State().assets.find(name);
    return it == State().assets.end() ? nullptr : it->second();
}

bool TypeRegistry::HasComponent(std::string_view name) {
    return State().components.find(name) != State().components.end();
}

const std::string& TypeRegistry::NameOf(std::type_index type) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    auto it = State().names.find(type);
    return it == State().names.end() ? none : it->second;
}

void TypeRegistry::AddName(std::type_index type, std::string name) {
    State().names[type] = std::move(name);
}

}  // namespace engine
