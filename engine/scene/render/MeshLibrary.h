#pragma once
// Meshes by resource path: baked ".mesh" files under the content roots, and
// built-in shapes ("builtin/box", "builtin/sphere", "builtin/cylinder",
// "builtin/cone", "builtin/plane", each of unit size). Loaded once and shared.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
public:
    /// The shared mesh at a path; null, with the reason logged, when there is none.
    static MeshPtr Load(std::string_view path);
    /// The shared mesh, for what only draws it: once on the GPU its arrays
    /// leave main memory, and are read from the file again if anything asks.
    static MeshPtr LoadForDrawing(std::string_view path);
    /// The arrays at a path for one user that keeps its own copy (a static
    /// collider): taken from the shared mesh when there is one, else read
    /// from the file and left out of the cache.
    static std::optional<MeshData> LoadUnshared(std::string_view path);
    /// A private copy, for meshes that are edited at run time (dents).
    static MeshPtr LoadCopy(std::string_view path);

    static bool Write(const std::filesystem::path& file, const MeshData& data);
    static bool Read(const std::filesystem::path& file, MeshData& data);
};

}  // namespace engine
