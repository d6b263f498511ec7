#pragma once
// A glass part that breaks: the windows, and the lenses of the lamps. At
// death it takes its broken look (or disappears), throws its shards and
// plays its sound at its place. A repair gives its health back but the glass
// stays broken.

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/render/MaterialDesc.h"
#include "vehicle/damage/DamageableObject.h"

namespace engine {
class MeshRenderer;
}

namespace Tovr {

class ParticleEffect;

class GlassDO : public DamageableObject {
public:
    bool UseBrokenGlassMaterial = false;
    engine::MaterialDesc BrokenGlassMaterial;
    engine::Handle<ParticleEffect> ShardsParticles;
    int GlassMaterialIndex = 0;  // the renderer's one material
    std::string DestroyClip;     // resource path of a sound, or empty

    void Fields(engine::FieldList& field) override;

    engine::MeshRenderer* Renderer() const { return renderer_.Get(); }
    const engine::MaterialPtr& DefaultGlassMaterial() const { return defaultGlass_; }
    bool Broken() const { return broken_; }

    void InitDamageObject() override;
    void DoDeath() override;

protected:
    engine::Handle<engine::MeshRenderer> renderer_;
    engine::MaterialPtr defaultGlass_;
    bool broken_ = false;
};

}  // namespace Tovr
