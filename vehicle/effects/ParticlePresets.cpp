/*
 * Builds a fresh pair of settings and material from a name through one chain of comparisons. Each
 * branch sets just the fields it needs, and the rest keep the ParticleSettings defaults plus the
 * shared cap of 400 particles. Soft gives blended, lit looks and Glow additive, unlit ones. A rate
 * of zero matters to ParticleEffect::Play, which then emits one burst in place of a steady stream.
 */
#include "vehicle/effects/ParticlePresets.h"

namespace Tovr {
namespace {

// Every caller below passes white, leaving the hue to the start and end colours in the settings.
engine::Material Soft(glm::vec4 colour) {
    engine::Material m;
    m.baseColour = colour;
    m.blend = engine::BlendMode::Transparent;
    m.unlit = false;
    m.castsShadows = false;
    return m;
}

engine::Material Glow(glm::vec3 colour, float intensity) {
    engine::Material m;
    m.baseColour = glm::vec4(colour, 1.0f);
    m.emission = colour;
    m.emissionIntensity = intensity;
    m.blend = engine::BlendMode::Additive;
    m.unlit = true;
    m.castsShadows = false;
    return m;
}

}  // namespace

ParticlePreset ParticlePresetNamed(std::string_view name) {
    ParticlePreset p;
    auto& s = p.settings;
    s.maxParticles = 400;
    if (name == "Dust" || name == "Grass") {
        const bool grass = name == "Grass";
        s.lifetime = grass ? 0.9f : 1.6f;
        s.speed = 0.6f;
        s.startSize = grass ? 0.25f : 0.6f;
        s.endSize = grass ? 0.6f : 2.2f;
        // Grass drops back down while dust drifts slowly upward.
        s.gravity = grass ? glm::vec3(0, -4, 0) : glm::vec3(0, 0.2f, 0);
        s.drag = 1.5f;
        s.startColour =
            grass ? glm::vec4(0.32f, 0.42f, 0.2f, 0.7f) : glm::vec4(0.62f, 0.52f, 0.4f, 0.45f);
        // Same hue with zero alpha, so the particle fades out without shifting colour.
        s.endColour = glm::vec4(glm::vec3(s.startColour), 0.0f);
        p.material = Soft({1, 1, 1, 1});
    } else if (name == "Sparks") {
        s.lifetime = 0.35f;
        s.speed = 6.0f;
        s.spreadAngle = 60.0f;
        s.startSize = 0.08f;
        s.endSize = 0.02f;
        s.gravity = {0, -9.8f, 0};
        s.startColour = {1.0f, 0.8f, 0.4f, 1.0f};
        s.endColour = {1.0f, 0.35f, 0.1f, 0.0f};
        s.rate = 0.0f;
        p.material = Glow({1.0f, 0.7f, 0.3f}, 3.0f);
    } else if (name == "Shards") {
        s.lifetime = 0.9f;
        s.speed = 2.5f;
        s.spreadAngle = 70.0f;
        s.startSize = 0.06f;
        s.endSize = 0.05f;
        s.gravity = {0, -9.8f, 0};
        s.startColour = {0.85f, 0.92f, 1.0f, 0.9f};
        s.endColour = {0.85f, 0.92f, 1.0f, 0.0f};
        s.rate = 0.0f;
        s.spin = 400.0f;
        p.material = Soft({1, 1, 1, 1});
    } else if (name == "Exhaust") {
        s.lifetime = 0.7f;
        s.speed = 1.2f;
        s.direction = {0, 0, -1};
        s.startSize = 0.12f;
        s.endSize = 0.7f;
        s.gravity = {0, 0.5f, 0};
        s.startColour = {0.55f, 0.55f, 0.58f, 0.28f};
        s.endColour = {0.6f, 0.6f, 0.62f, 0.0f};
        // Without a rate nothing streams by itself; puffs appear when a caller emits them, as
        // CarVFX does for its exhaust list.
        s.rate = 0.0f;
        p.material = Soft({1, 1, 1, 1});
    } else if (name == "Flame" || name == "Backfire") {
        const bool boost = name == "Flame";
        s.lifetime = boost ? 0.12f : 0.1f;
        s.speed = boost ? 5.0f : 3.0f;
        s.direction = {0, 0, -1};
        s.spreadAngle = 8.0f;
        s.startSize = boost ? 0.22f : 0.3f;
        s.endSize = 0.05f;
        // Flame streams steadily, which lets SetEmitting gate it; Backfire has no rate and shows
        // only when something emits it.
        s.rate = boost ? 90.0f : 0.0f;
        s.startColour =
            boost ? glm::vec4(0.45f, 0.7f, 1.0f, 1.0f) : glm::vec4(1.0f, 0.7f, 0.3f, 1.0f);
        s.endColour = glm::vec4(1.0f, 0.4f, 0.1f, 0.0f);
        p.material =
            Glow(boost ? glm::vec3(0.5f, 0.75f, 1.0f) : glm::vec3(1.0f, 0.6f, 0.25f), 4.0f);
    } else if (name == "EngineSmoke75" || name == "EngineSmoke50" || name == "EngineSmoke25") {
        // The weight heavy is 0, 0.5 and 1 for the 75, 50 and 25 stages. The rate goes 6, 15, 24,
        // the grey 0.75, 0.475, 0.2 and the starting alpha 0.35, 0.5, 0.65, so worse damage gives
        // denser, darker smoke.
        const float heavy = name == "EngineSmoke75" ? 0.0f : name == "EngineSmoke50" ? 0.5f : 1.0f;
        s.rate = 6.0f + 18.0f * heavy;
        s.lifetime = 1.8f;
        s.speed = 0.8f;
        s.startSize = 0.3f;
        s.endSize = 1.6f + heavy;
        s.gravity = {0, 0.6f, 0};
        const float grey = 0.75f - 0.55f * heavy;
        s.startColour = {grey, grey, grey, 0.35f + 0.3f * heavy};
        s.endColour = {grey, grey, grey, 0.0f};
        p.material = Soft({1, 1, 1, 1});
    } else {  // tyre smoke
        // ParticleEffect's default name, Smoke, has no branch of its own and lands here with the
        // unknown ones.
        s.lifetime = 2.4f;
        s.speed = 0.5f;
        s.startSize = 0.5f;
        s.endSize = 2.6f;
        s.gravity = {0, 0.25f, 0};
        s.drag = 0.8f;
        s.startColour = {0.86f, 0.86f, 0.88f, 0.5f};
        s.endColour = {0.9f, 0.9f, 0.92f, 0.0f};
        s.rate = 0.0f;
        p.material = Soft({1, 1, 1, 1});
    }
    return p;
}

}  // namespace Tovr
