/*
 * Pieces gather in pending_, grouped by block and draw settings and already placed in the world;
 * Build then moves each group into one mesh and appends it to the chunks.
 */
#include "engine/render/StaticBatch.h"

namespace engine {

void StaticBatch::Add(const MeshData& mesh, const glm::mat4& model, MaterialPtr material, int layer,
                      bool castsShadows) {
    if (!material || mesh.indices.empty()) return;
    const glm::vec3 centre = mesh.ComputeBounds().Transformed(model).Center();
    // Floor keeps blocks the same size on both sides of zero: with 64 m blocks, x = -10 gives
    // -0.16 and lands in block -1, not 0.
    const int bx = static_cast<int>(glm::floor(centre.x / blockSize_));
    const int bz = static_cast<int>(glm::floor(centre.z / blockSize_));
    // The key reads the raw pointer before the next line moves the material away.
    Pending& target = pending_[Key{bx, bz, material.get(), layer, castsShadows}];
    target.material = std::move(material);
    target.data.Append(mesh, model);
}

void StaticBatch::Build() {
    for (auto& [key, pending] : pending_) {
        Chunk chunk;
        if (pending.data.normals.empty()) pending.data.ComputeNormals();
        chunk.mesh = std::make_shared<Mesh>(std::move(pending.data));
        chunk.material = std::move(pending.material);
        chunk.block = {std::get<0>(key), std::get<1>(key)};
        chunk.layer = std::get<3>(key);
        chunk.castsShadows = std::get<4>(key);
        chunks_.push_back(std::move(chunk));
    }
    pending_.clear();
}

void StaticBatch::Clear() {
    pending_.clear();
    chunks_.clear();
}

}  // namespace engine
