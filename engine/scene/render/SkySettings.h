#pragma once
// The scene's sky, ambient light and haze. The first enabled one in the
// scene sets the renderer's environment each frame; without one the
// renderer keeps its defaults. The sun comes from the directional light.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

struct Environment;

class SkySettings : public Component {
public:
    Color Zenith{0.25f, 0.45f, 0.80f, 1.0f};
    Color Horizon{0.80f, 0.80f, 0.78f, 1.0f};
    Color Ground{0.36f, 0.34f, 0.32f, 1.0f};
    float AmbientIntensity = 1.25f;
    Color FogColour{0.80f, 0.77f, 0.72f, 1.0f};
    float FogDensity = 0.0035f;  // per metre
    float FogStart = 20.0f;      // metres of clear air
    float Exposure = 1.0f;

    void Fields(FieldList& field) override {
        field("Zenith", Zenith);
        field("Horizon", Horizon);
        field("Ground", Ground);
        field("AmbientIntensity", AmbientIntensity);
        field("FogColour", FogColour);
        field("FogDensity", FogDensity);
        field("FogStart", FogStart);
        field("Exposure", Exposure);
    }

    /// Copies everything but the sun into the environment.
    void ApplyTo(Environment& environment) const;
};

}  // namespace engine
