#pragma once
// Static geometry merged by block: pieces that never move are baked into one
// mesh per square block of the ground, material, layer and shadow setting, so
// a city draws in a few calls and whole blocks drop out when out of view.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>
#include <tuple>
#include <vector>

namespace engine {

class StaticBatch {
public:
    struct Chunk {
        MeshPtr mesh;  // in world space
        MaterialPtr material;
        int layer = 0;
        bool castsShadows = true;
        glm::ivec2 block{0};
    };

    explicit StaticBatch(float blockSizeMetres = 64.0f) : blockSize_(blockSizeMetres) {}

    /// Adds a piece placed by `model`; its block is the one under its centre.
    void Add(const MeshData& mesh, const glm::mat4& model, MaterialPtr material, int layer = 0,
             bool castsShadows = true);
    /// Turns what was added into chunks; pieces added later need another Build.
    void Build();
    void Clear();

    const std::vector<Chunk>& Chunks() const { return chunks_; }
    float BlockSize() const { return blockSize_; }

private:
    using Key = std::tuple<int, int, const Material*, int, bool>;
    struct Pending {
        MeshData data;
        MaterialPtr material;
    };

    float blockSize_;
    std::map<Key, Pending> pending_;
    std::vector<Chunk> chunks_;
};

}  // namespace engine
