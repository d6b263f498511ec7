#pragma once
// Loading content by resource path: data assets, and car templates by id.

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

class PrefabLoader {
public:
    static constexpr const char* CARS_PATH = "Cars/";

    /// The data asset at `path`, or null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return engine::Resources::Load<T>(path);
    }
    template <class T>
    static bool TryLoad(std::string_view path, std::shared_ptr<T>& result) {
        result = Load<T>(path);
        return result != nullptr;
    }
    /// "Cars/Car_{id}".
    static std::string CarPath(int id) { return fmt::format("{}Car_{}", CARS_PATH, id); }
};
