/*
 * Builds materials from their descriptions and gives each renderer its mesh and material. Awake
 * fills in what is not yet set, using a material shared by equal descriptions; GetMaterial later
 * swaps that for a private copy, so edits do not reach other renderers.
 */
#include "engine/scene/render/MeshRenderer.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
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
    // Content may hold any int, so it is held to 0..3 before the cast: 7 becomes 3 and -1 becomes
    // 0.
    material->blend = static_cast<BlendMode>(std::clamp(blend, 0, 3));
    material->doubleSided = doubleSided;
    material->unlit = unlit;
    return material;
}

namespace {
Static<std::map<std::string, MaterialPtr>> gSharedMaterials;
}

MaterialPtr MaterialDesc::Shared() const {
    // The written-out fields are the key, so a member left out of Fields would not tell two
    // materials apart.
    Json key;
    FieldList list(FieldList::Mode::Write, key, nullptr, "material");
    const_cast<MaterialDesc*>(this)->Fields(list);
    auto& shared = *gSharedMaterials;
    std::string text = key.dump();
    if (auto it = shared.find(text); it != shared.end()) return it->second;
    return shared[text] = Make();
}

void MeshRenderer::Awake() {
    // A mesh set before Awake is kept, and EditableMesh wins when DrawOnly is set too.
    if (!mesh_ && !Mesh.empty())
        mesh_ = EditableMesh ? MeshLibrary::LoadCopy(Mesh)
                : DrawOnly   ? MeshLibrary::LoadForDrawing(Mesh)
                             : MeshLibrary::Load(Mesh);
    if (!material_) material_ = Material.Shared();
}

MeshPtr MeshRenderer::GetMesh() {
    return mesh_;
}

engine::Material& MeshRenderer::GetMaterial() {
    // The flag makes the copy happen once; SetMaterial sets it too, so a material given there is
    // edited directly.
    if (!ownMaterial_) {
        material_ = material_ ? std::make_shared<engine::Material>(*material_) : Material.Make();
        ownMaterial_ = true;
    }
    return *material_;
}

const engine::Material& MeshRenderer::DrawMaterial() {
    if (!material_) material_ = Material.Shared();
    return *material_;
}

Aabb MeshRenderer::WorldBounds() {
    if (!mesh_) return Aabb{};
    return mesh_->Bounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace engine
