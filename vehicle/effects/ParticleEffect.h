#pragma once
// A particle system at an object: an emitter with one of the named looks,
// following its object, simulated each frame and drawn with the world. The
// vehicle effects play it, stop it and emit single particles from it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"

namespace Tovr {

class ParticleEffect : public engine::Component {
public:
    std::string Preset = "Smoke";
    bool PlayOnAwake = false;

    void Fields(engine::FieldList& field) override {
        field("Preset", Preset);
        field("PlayOnAwake", PlayOnAwake);
    }

    void Play();
    /// Stops emitting; the living particles finish unless `clear` is set.
    void Stop(bool clear = false);
    void SetEmitting(bool on);
    bool IsEmitting() const { return emitter_.IsEmitting(); }
    bool IsAlive() const { return emitter_.IsAlive(); }
    /// A burst from the effect's shape, or one particle with the caller's values.
    void Emit(int count);
    void Emit(const engine::ParticleSpawn& spawn);

    const engine::ParticleSettings& Settings() const { return emitter_.settings; }
    const engine::ParticleEmitter& Emitter() const { return emitter_; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FollowObject();

    engine::ParticleEmitter emitter_;
    engine::Material material_;
    int submitter_ = 0;
};

}  // namespace Tovr
