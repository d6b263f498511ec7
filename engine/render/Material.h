#pragma once
// How a surface looks. Materials are shared: a change to one shows on every
// draw that uses it, which is how quality levels swap looks in place. A draw
// can still override the colour and emission for itself alone.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class BlendMode {
    Opaque,
    Cutout,       // opaque, with texels below half alpha discarded
    Transparent,  // alpha blended, drawn back to front after the opaque pass
    Additive,     // glows: flames, flares, lamps' halos
};

struct Material {
    std::string name{};
    glm::vec4 baseColour{1.0f};  // sRGB colour and alpha
    TexturePtr texture{};        // multiplied into the base colour; none is white
    glm::vec2 uvScale{1.0f};
    float metallic = 0.0f;      // 0 dielectric .. 1 metal: tints highlights and reflections
    float gloss = 0.3f;         // 0 rough .. 1 mirror-like: highlight size and sky reflection
    float reflectivity = 0.0f;  // extra sky reflection for paint and glass, 0..1
    glm::vec3 emission{0.0f};   // sRGB colour added after lighting
    float emissionIntensity = 1.0f;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool castsShadows = true;
    bool unlit = false;  // colour only: no light, shadow or fog
};

using MaterialPtr = std::shared_ptr<Material>;

/// Per-draw values that replace the material's own, without touching it.
struct MaterialOverrides {
    std::optional<glm::vec4> baseColour;  // sRGB
    std::optional<glm::vec3> emission;    // sRGB, times the material's intensity
};

}  // namespace engine
