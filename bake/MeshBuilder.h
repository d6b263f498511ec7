#pragma once
// Collects triangles into a mesh with vertex colours, sharing vertices by key
// and turning every triangle to face away from a given inside point, so that
// mirrored and generated surfaces all come out facing the camera.

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"

namespace bake {

using Colour = glm::u8vec4;
inline constexpr Colour kPaint{255, 255, 255, 255};

class MeshBuilder {
public:
    using Key = std::tuple<int, int, int>;

    /// A vertex shared by every triangle that names the same key.
    uint32_t Vertex(Key key, glm::vec3 position, Colour colour = kPaint);
    /// A vertex of its own.
    uint32_t Vertex(glm::vec3 position, Colour colour = kPaint);
    /// Adds the triangle wound so that its face points away from `inside`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 inside);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 inside);
    /// Appends another mesh as it is (its own winding).
    void Append(const engine::MeshData& other);

    bool Empty() const { return data_.indices.empty(); }
    /// The mesh with smooth normals.
    engine::MeshData Finish();

private:
    engine::MeshData data_;
    std::map<Key, uint32_t> shared_;
};

}  // namespace bake
