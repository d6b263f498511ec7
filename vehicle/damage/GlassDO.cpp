/*
 * Prepares a glass part while it is whole and, when it dies, swaps or hides its renderer, then
 * starts the shards and the sound.
 */
#include "vehicle/damage/GlassDO.h"

#include "engine/core/Object.h"
#include "engine/scene/audio/AudioSceneSystem.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/effects/ParticleEffect.h"

namespace Tovr {

void GlassDO::Fields(engine::FieldList& field) {
    DamageableObject::Fields(field);
    field("UseBrokenGlassMaterial", UseBrokenGlassMaterial);
    field("BrokenGlassMaterial", BrokenGlassMaterial);
    field("ShardsParticles", ShardsParticles);
    field("GlassMaterialIndex", GlassMaterialIndex);
    field("DestroyClip", DestroyClip);
}

void GlassDO::InitDamageObject() {
    // A second pass would hide the shards again and could record the broken material as the
    // default one.
    if (IsInited) return;
    DamageableObject::InitDamageObject();
    if (ShardsParticles) ShardsParticles->GetObject().SetActive(false);
    renderer_ = GetObject().GetComponent<engine::MeshRenderer>();
    // A copy taken while the glass is whole, so DefaultGlassMaterial still gives the unbroken look
    // after DoDeath changes the renderer.
    if (renderer_) defaultGlass_ = std::make_shared<engine::Material>(renderer_->DrawMaterial());
}

void GlassDO::DoDeath() {
    // Nothing in this class clears the flag again.
    broken_ = true;
    if (renderer_) {
        if (UseBrokenGlassMaterial)
            renderer_->SetMaterial(BrokenGlassMaterial.Make());
        else
            renderer_->SetEnabled(false);
    }
    if (ShardsParticles) {
        ShardsParticles->GetObject().SetActive(true);
        ShardsParticles->Play();
    }
    if (!DestroyClip.empty())
        if (auto* audio = engine::AudioSceneSystem::Get())
            if (auto clip = audio->LoadClip(DestroyClip))
                audio->Audio().PlayClipAtPoint(clip, GetTransform().Position());
}

}  // namespace Tovr
