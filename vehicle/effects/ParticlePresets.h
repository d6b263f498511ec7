#pragma once
// The particle looks the vehicles use, by name: tyre smoke, dust, grass,
// sparks, glass shards, exhaust, boost flame, backfire and engine smoke in
// three stages. Each is the emitter's settings and how it is drawn.

#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"

namespace Tovr {

struct ParticlePreset {
    engine::ParticleSettings settings;
    engine::Material material;
};

/// The preset of that name; an unknown name gives plain grey smoke.
ParticlePreset ParticlePresetNamed(std::string_view name);

}  // namespace Tovr
