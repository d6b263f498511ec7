/*
 * Positions and colours grow together, and the index returned by Vertex is what Triangle and Quad
 * take. Finish works on a copy, so building can go on after it.
 */
#include "bake/MeshBuilder.h"

namespace bake {

// The first call for a key fixes its position and colour; later calls ignore theirs.
uint32_t MeshBuilder::Vertex(Key key, glm::vec3 position, Colour colour) {
    if (auto it = shared_.find(key); it != shared_.end()) return it->second;
    const uint32_t index = Vertex(position, colour);
    shared_.emplace(key, index);
    return index;
}

uint32_t MeshBuilder::Vertex(glm::vec3 position, Colour colour) {
    data_.positions.push_back(position);
    data_.colours.push_back(colour);
    return uint32_t(data_.positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 inside) {
    const auto& p = data_.positions;
    // With a (0,0,0), b (1,0,0) and c (0,1,0) this is (0,0,-1), so in right-handed axes a kept
    // triangle runs clockwise seen from outside.
    const glm::vec3 face = glm::cross(p[c] - p[a], p[b] - p[a]);
    if (glm::dot(face, face) < 1e-14f) return;  // nothing to draw
    const glm::vec3 centre = (p[a] + p[b] + p[c]) / 3.0f;
    if (glm::dot(face, centre - inside) < 0.0f) std::swap(b, c);
    data_.indices.insert(data_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 inside) {
    Triangle(a, b, c, inside);
    Triangle(a, c, d, inside);
}

void MeshBuilder::Append(const engine::MeshData& other) {
    engine::MeshData copy = other;
    copy.colours.resize(copy.positions.size(), kPaint);
    // Finish computes normals for the whole mesh.
    copy.normals.clear();
    copy.uvs.clear();
    data_.Append(copy);
}

engine::MeshData MeshBuilder::Finish() {
    engine::MeshData out = data_;
    out.ComputeNormals();
    return out;
}

}  // namespace bake
