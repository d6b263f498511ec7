#pragma once
// Draws a mesh at its object with one material. The mesh comes from a
// resource path, or is set at run time (a dented body edits its own copy).

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/render/MaterialDesc.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string Mesh;  // resource path
    MaterialDesc Material;
    bool CastShadows = true;
    bool EditableMesh = false;  // takes a private copy that may be edited
    bool DrawOnly = false;      // nothing reads the mesh: it lives on the GPU only

    void Fields(FieldList& field) override {
        field("Mesh", Mesh);
        field("Material", Material);
        field("CastShadows", CastShadows);
        field("EditableMesh", EditableMesh);
        field("DrawOnly", DrawOnly);
    }

    MeshPtr GetMesh();
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    /// This renderer's own material, copied from the shared one on first use;
    /// edits show from the next frame and on this renderer only.
    engine::Material& GetMaterial();
    /// What it draws with: shared by every renderer of the same description until edited.
    const engine::Material& DrawMaterial();
    void SetMaterial(MaterialPtr material) {
        material_ = std::move(material);
        ownMaterial_ = true;
    }
    void SetColourOverride(std::optional<glm::vec4> colour) { overrides_.baseColour = colour; }
    void SetEmissionOverride(std::optional<glm::vec3> emission) { overrides_.emission = emission; }
    const MaterialOverrides& Overrides() const { return overrides_; }

    /// World-space bounds of the mesh as last drawn.
    Aabb WorldBounds();
    /// Whether the main camera saw it in the last frame, drawn or not.
    bool IsVisible() const { return visible_; }
    void SetVisibleThisFrame(bool visible) { visible_ = visible; }

private:
    void Awake() override;

    MeshPtr mesh_;
    MaterialPtr material_;
    bool ownMaterial_ = false;
    MaterialOverrides overrides_;
    bool visible_ = false;
};

}  // namespace engine
