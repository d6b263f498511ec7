#pragma once
// Content by resource path: JSON data assets, object templates and raw files,
// looked up under the content roots ("Cars/Car_3" is content/Cars/Car_3.json).
//
// A template file holds {"include": "Base/Path", "object": {...}}. An object
// node has name, active, tag, layer, position, rotation (Euler degrees), scale,
// components [{"type": "Name", field: value...}] and children [...]. A node
// with "template" builds that template and lays its own keys over it: plain
// keys replace, components merge by type, children merge by name.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

class Object;
class World;

class Resources {
public:
    /// Folders searched in order; content first, then what the build baked.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& Roots();
    /// The file for a resource path with the given extension, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path, std::string_view ext);
    static std::optional<std::string> ReadText(std::string_view path, std::string_view ext);

    /// A parsed JSON file (cached); errors are logged with the file.
    static const Json* LoadJson(std::string_view path);

    /// A data asset: {"type": "TypeName", "fields"...}; shared and cached by path.
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path));
    }
    /// Reads an asset's fields from a JSON node; errors are logged with the file.
    static bool ReadFields(Asset& asset, const Json& fields, const std::string& file);

    /// The object node of a template, with includes resolved; null when missing or bad.
    static std::optional<Json> ExpandTemplate(std::string_view path);
    /// Makes an object tree from a template; null, with the reason logged, on failure.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    static Object* Instantiate(std::string_view path, const glm::vec3& position,
                               const glm::quat& rotation, Object* parent = nullptr);
    /// Makes object trees from nodes; file names the source in errors.
    static std::vector<Object*> Build(World& world, const std::vector<Json>& nodes, Object* parent,
                                      const std::string& file);
    /// Copies an object tree, its components and fields; references inside the
    /// tree point into the copy, references outside keep their targets.
    static Object* Clone(Object& original, Object* parent = nullptr);

    /// Lays one node over another by the template rules.
    static void Merge(Json& base, const Json& over);

    /// Errors logged by content loading since the last call.
    static std::vector<std::string> TakeErrors();
    static void ClearCache();
};

}  // namespace engine
