#pragma once
// A material as content writes it; turns into the renderer's Material.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

struct MaterialDesc {
    Color colour = Color::White();
    std::string texture;  // resource path of a PNG, or empty
    glm::vec2 uvScale{1.0f};
    float metallic = 0.0f;
    float gloss = 0.3f;
    float reflectivity = 0.0f;
    Color emission = Color::Black();
    float emissionIntensity = 1.0f;
    int blend = 0;  // 0 opaque, 1 cutout, 2 transparent, 3 additive
    bool doubleSided = false;
    bool unlit = false;

    void Fields(FieldList& field) {
        field("colour", colour);
        field("texture", texture);
        field("uvScale", uvScale);
        field("metallic", metallic);
        field("gloss", gloss);
        field("reflectivity", reflectivity);
        field("emission", emission);
        field("emissionIntensity", emissionIntensity);
        field("blend", blend);
        field("doubleSided", doubleSided);
        field("unlit", unlit);
    }

    MaterialPtr Make() const;
    /// One material for every equal description, so their draws batch.
    MaterialPtr Shared() const;
};

}  // namespace engine
