#pragma once
// Levels of detail of one object: meshes from the most detailed down, each
// used while the object covers at least its fraction of the screen height.
// Below the last level the object is not drawn at all.

#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"

#include <vector>

namespace engine {

class LodGroup {
public:
    struct Level {
        MeshPtr mesh;
        float minScreenFraction = 0.0f;
    };

    /// Levels must be added from the most detailed, with falling fractions.
    void Add(MeshPtr mesh, float minScreenFraction) {
        levels_.push_back({std::move(mesh), minScreenFraction});
    }
    const std::vector<Level>& Levels() const { return levels_; }

    /// The level index for an object placed by `model`, or -1 when too small to draw.
    /// A bias above 1 keeps detailed levels further away.
    int SelectIndex(const glm::mat4& model, const RenderView& view, float bias = 1.0f) const;
    Mesh* Select(const glm::mat4& model, const RenderView& view, float bias = 1.0f) const;

private:
    std::vector<Level> levels_;
};

/// A copy of the mesh with about `ratio` of its triangles, for lower levels.
MeshData SimplifyMesh(const MeshData& mesh, float ratio, float maxError = 0.02f);

}  // namespace engine
