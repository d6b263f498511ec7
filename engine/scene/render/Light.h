#pragma once
// A light: the sun (directional, one per scene, casts the shadow), or a
// point or spot lamp that lights what is near it.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
public:
    enum class Kind { Directional = 0, Point = 1, Spot = 2 };

    Kind Type = Kind::Point;
    Color Colour = Color::White();
    float Intensity = 1.0f;
    float Range = 10.0f;            // metres
    float SpotAngle = 60.0f;        // full cone, degrees
    bool Shadows = true;            // the sun only
    float ShadowResolution = 1.0f;  // the sun's shadow map, as a share of the quality's size

    void Fields(FieldList& field) override {
        field("Type", Type);
        field("Colour", Colour);
        field("Intensity", Intensity);
        field("Range", Range);
        field("SpotAngle", SpotAngle);
        field("Shadows", Shadows);
        field("ShadowResolution", ShadowResolution);
    }
};

}  // namespace engine
