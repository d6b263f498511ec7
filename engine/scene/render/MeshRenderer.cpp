#include "engine/scene/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/render/MeshLibrary.h"

namespace engine {

MaterialPtr MaterialDesc::Make() const {
    auto material = std::make_shared<engine::Material>();
    material->baseColour = colour.ToVec4();
    material->uvScale = uvScale;
    material->metallic = metallic;
    material->gloss = gloss;
    material->reflectivity = reflectivity;
    material->emission = glm::vec3(emission.r, emission.g, emission.b);
    material->emissionIntensity = emissionIntensity;
    material->blend = static_cast<BlendMode>(std::clamp(blend, 0, 3));
    material->doubleSided = doubleSided;
    material->unlit = unlit;
    return material;
}

void MeshRenderer::Awake() {
    if (!mesh_ && !Mesh.empty())
        mesh_ = EditableMesh ? MeshLibrary::LoadCopy(Mesh) : MeshLibrary::Load(Mesh);
    if (!material_) material_ = Material.Make();
}

MeshPtr MeshRenderer::GetMesh() {
    return mesh_;
}

engine::Material& MeshRenderer::GetMaterial() {
    if (!material_) material_ = Material.Make();
    return *material_;
}

Aabb MeshRenderer::WorldBounds() {
    if (!mesh_) return Aabb{};
    return mesh_->Bounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace engine
