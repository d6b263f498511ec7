/*
 * Builds and edits triangle arrays on the CPU and keeps a GPU copy in step with them. Edits go
 * through Edit, which raises a revision number; Bind compares it with the revision last uploaded
 * and sends the arrays again only when they differ. After an upload the arrays may be dropped, and
 * Data brings them back through the stored reload function. The CPU arrays, the revision pair and
 * the released flag must therefore change together.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuLayout.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>

namespace engine {

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    // Taken before any array grows, because the new indices are shifted by it: triangle 0, 1, 2
    // appended to a mesh of 4 vertices becomes 4, 5, 6.
    const auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the plain matrix would tilt them. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const size_t n = other.positions.size();
    // Keep every array either empty or full, so the result stays consistent.
    auto fill = [&](auto& mine, const auto& theirs, auto value) {
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, value);
        if (theirs.empty()) {
            mine.resize(base + n, value);
        } else {
            mine.insert(mine.end(), theirs.begin(), theirs.end());
        }
    };
    for (const auto& p : other.positions)
        positions.push_back(glm::vec3(transform * glm::vec4(p, 1)));
    fill(uvs, other.uvs, glm::vec2(0.0f));
    fill(colours, other.colours, glm::u8vec4(255));
    if (!normals.empty() || !other.normals.empty()) {
        normals.resize(base, glm::vec3(0, 1, 0));
        for (size_t i = 0; i < n; ++i) {
            glm::vec3 normal = other.normals.empty() ? glm::vec3(0, 1, 0) : other.normals[i];
            normals.push_back(glm::normalize(normalMatrix * normal));
        }
    }
    for (uint32_t index : other.indices)
        indices.push_back(base + index);
}

void MeshData::ComputeNormals() {
    std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Front faces wind counter-clockwise on screen, which in this left-handed
        // frame puts the outward normal along (c - a) x (b - a). Its length is
        // twice the area, so big triangles weigh more.
        glm::vec3 face = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex that only degenerate triangles touch (a sphere's pole) keeps its normal.
    normals.resize(positions.size(), glm::vec3(0, 1, 0));
    for (size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // Near-zero sums are skipped, since dividing by their length would give unusable normals.
        if (length > 1e-12f) normals[i] = sums[i] / length;
    }
}

Aabb MeshData::ComputeBounds() const {
    Aabb box;
    for (const auto& p : positions)
        box.Add(p);
    return box;
}

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
    // Normals supplied by the caller are kept; they are derived only when absent and there are
    // triangles to derive them from.
    if (data_.normals.empty() && !data_.indices.empty()) data_.ComputeNormals();
    RecalculateBounds();
}

const MeshData& Mesh::Data() const {
    if (released_) {
        // Someone reads it after all: keep it from now on.
        data_ = reload_();
        // Without a reload function the next upload no longer drops the arrays. The revision stays
        // as it was, so reading alone doesn't cause another upload.
        reload_ = nullptr;
        released_ = false;
    }
    return data_;
}

// Nothing is dropped here; Bind does that right after an upload. Call it after the last edit and
// before the Bind that uploads it, because Edit discards the function.
void Mesh::ReleaseAfterUpload(std::function<MeshData()> reload) {
    reload_ = std::move(reload);
}

// Handles are zero until the first Bind, so a mesh that was never drawn makes no GL call here.
// Otherwise the GL context must be current.
Mesh::~Mesh() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Changes made through the returned reference must be finished before the next Bind, as later ones
// don't raise the revision. Bounds are not refreshed; call RecalculateBounds when positions move.
MeshData& Mesh::Edit() {
    // Reads released arrays back first, while the reload function is still there.
    Data();
    reload_ = nullptr;  // edited arrays cannot be read back from the source
    ++revision_;
    return data_;
}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
    Edit().positions = std::move(positions);
}

void Mesh::RecalculateNormals() {
    Edit().ComputeNormals();
}

void Mesh::Bind() {
    if (!vertexArray_) {
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
    }
    glBindVertexArray(vertexArray_);
    // uploaded_ starts at a value that revision_ doesn't hold, so the first Bind uploads even an
    // unedited mesh.
    if (uploaded_ != revision_) {
        Upload();
        if (reload_) {
            // Saved before the arrays go, so that IndexCount still answers for a released mesh.
            releasedIndices_ = data_.indices.size();
            data_ = MeshData{};
            released_ = true;
        }
    }
}

void Mesh::Upload() {
    // Interleaved: position, normal, uv, colour; 36 bytes a vertex.
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        glm::u8vec4 colour;
    };
    // Positions set the vertex count; shorter or missing arrays are filled with an upward normal,
    // zero uv or white.
    const size_t n = data_.positions.size();
    std::vector<Vertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        vertices[i].position = data_.positions[i];
        vertices[i].normal = i < data_.normals.size() ? data_.normals[i] : glm::vec3(0, 1, 0);
        vertices[i].uv = i < data_.uvs.size() ? data_.uvs[i] : glm::vec2(0.0f);
        vertices[i].colour = i < data_.colours.size() ? data_.colours[i] : glm::u8vec4(255);
    }
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
    // The vertex array bound by Bind records this index buffer and the attribute setup below, so
    // later draws only need to bind the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(uint32_t),
                 data_.indices.data(), usage);

    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kAttribPosition);
    glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kAttribNormal);
    glVertexAttribPointer(kAttribNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kAttribUv);
    glVertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kAttribColour);
    // GL_TRUE maps the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(kAttribColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(Vertex, colour)));
    uploaded_ = revision_;
}

}  // namespace engine
