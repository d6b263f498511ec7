#pragma once
// Triangle geometry. A mesh keeps its vertex arrays on the CPU, so it can be
// edited at run time (dents, ribbons, merged batches) and read by physics,
// and uploads them to the GPU lazily the next time it is drawn.

#include "engine/render/Aabb.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Plain vertex arrays; every array that is not empty has one entry per position.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::u8vec4> colours;  // sRGB, multiplied into the material colour
    std::vector<uint32_t> indices;     // triangles

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    /// Appends another mesh moved by a transform, filling missing arrays.
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    /// Area-weighted vertex normals from the triangles.
    void ComputeNormals();
    Aabb ComputeBounds() const;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const MeshData& Data() const { return data_; }
    /// Write access to the arrays; marks the GPU copy stale.
    MeshData& Edit();
    void SetPositions(std::vector<glm::vec3> positions);
    void RecalculateNormals();
    void RecalculateBounds() { bounds_ = data_.ComputeBounds(); }

    const Aabb& Bounds() const { return bounds_; }
    size_t TriangleCount() const { return data_.TriangleCount(); }
    /// Bumped by every edit, so that users of the shape (colliders) can tell it changed.
    uint64_t Revision() const { return revision_; }

    /// Uploads stale arrays and binds the vertex layout; needs a current GL context.
    void Bind();
    /// Whether arrays are re-sent each edit with a streaming hint.
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

private:
    void Upload();

    MeshData data_;
    Aabb bounds_;
    uint64_t revision_ = 0;
    uint64_t uploaded_ = ~0ull;
    bool dynamic_ = false;
    uint32_t vertexArray_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
