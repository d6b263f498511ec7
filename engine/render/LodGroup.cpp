/*
 * Picks which mesh of an object to draw from its projected height, and makes reduced meshes to
 * serve as lower levels.
 */
#include "engine/render/LodGroup.h"

#include <meshoptimizer.h>

namespace engine {

int LodGroup::SelectIndex(const glm::mat4& model, const RenderView& view, float bias) const {
    if (levels_.empty() || !levels_.front().mesh) return -1;
    // The first level's bounds serve for all levels, so the choice doesn't depend on which one is
    // drawn.
    const Aabb bounds = levels_.front().mesh->Bounds().Transformed(model);
    const float fraction = view.ScreenHeightFraction(bounds.Center(), bounds.Radius()) * bias;
    for (size_t i = 0; i < levels_.size(); ++i) {
        // The first match wins: with limits 0.5 and 0.1, a fraction of 0.2 picks index 1, and a
        // bias of 3 lifts it to 0.6 and index 0.
        if (fraction >= levels_[i].minScreenFraction) return static_cast<int>(i);
    }
    return -1;
}

Mesh* LodGroup::Select(const glm::mat4& model, const RenderView& view, float bias) const {
    const int index = SelectIndex(model, view, bias);
    return index < 0 ? nullptr : levels_[index].mesh.get();
}

MeshData SimplifyMesh(const MeshData& mesh, float ratio, float maxError) {
    MeshData result = mesh;
    if (mesh.indices.empty() || mesh.positions.empty()) return result;
    // Rounded down to whole triangles: 9 indices at ratio 0.5 give 4, then 3.
    const size_t target = static_cast<size_t>(static_cast<float>(mesh.indices.size()) *
                                              glm::clamp(ratio, 0.0f, 1.0f)) /
                          3 * 3;
    result.indices.resize(mesh.indices.size());
    const size_t count = meshopt_simplify(
        result.indices.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
        mesh.positions.size(), sizeof(glm::vec3), target, maxError, 0, nullptr);
    // The count can stay above the target when maxError stops the reduction early. Vertices are
    // all kept, even unused ones.
    result.indices.resize(count);
    return result;
}

}  // namespace engine
