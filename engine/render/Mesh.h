#pragma once
// Triangle geometry. A mesh keeps its vertex arrays on the CPU, so it can be
// edited at run time (dents, ribbons, merged batches) and read by physics,
// and uploads them to the GPU lazily the next time it is drawn. A mesh that
// is only drawn can let its arrays go once they are on the GPU, and reads
// them back from where they came if anything asks for them again.

#include "engine/render/Aabb.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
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

    /// The arrays; those of a released mesh are read back first.
    const MeshData& Data() const;
    /// Write access to the arrays; marks the GPU copy stale.
    MeshData& Edit();
    void SetPositions(std::vector<glm::vec3> positions);
    void RecalculateNormals();
    void RecalculateBounds() { bounds_ = Data().ComputeBounds(); }

    const Aabb& Bounds() const { return bounds_; }
    size_t TriangleCount() const { return IndexCount() / 3; }
    size_t IndexCount() const { return released_ ? releasedIndices_ : data_.indices.size(); }
    /// Bumped by every edit, so that users of the shape (colliders) can tell it changed.
    uint64_t Revision() const { return revision_; }

    /// Uploads stale arrays and binds the vertex layout; needs a current GL context.
    void Bind();
    /// Whether arrays are re-sent each edit with a streaming hint.
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

    /// Drops the CPU arrays after each upload; `reload` gives them back when
    /// something reads them, and from then on they stay.
    void ReleaseAfterUpload(std::function<MeshData()> reload);
    /// Whether the CPU arrays are gone, living on the GPU only.
    bool Released() const { return released_; }

private:
    void Upload();

    mutable MeshData data_;
    mutable std::function<MeshData()> reload_;
    mutable bool released_ = false;
    size_t releasedIndices_ = 0;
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
