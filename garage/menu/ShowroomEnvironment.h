#pragma once
// The showroom's sky, ambient light and haze, set while the scene is open
// and handed back as they were when it closes.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Lighting.h"

class ShowroomEnvironment : public engine::Component {
public:
    engine::Color Zenith{0.25f, 0.45f, 0.8f, 1}, Horizon{0.8f, 0.8f, 0.78f, 1},
        Ground{0.36f, 0.34f, 0.32f, 1}, FogColour{0.8f, 0.77f, 0.72f, 1};
    float AmbientIntensity = 1.25f;
    float FogDensity = 0.0035f;  // per metre
    float FogStart = 20.0f;      // metres
    float Exposure = 1.0f;

    void Fields(engine::FieldList& field) override {
        field("Zenith", Zenith);
        field("Horizon", Horizon);
        field("Ground", Ground);
        field("FogColour", FogColour);
        field("AmbientIntensity", AmbientIntensity);
        field("FogDensity", FogDensity);
        field("FogStart", FogStart);
        field("Exposure", Exposure);
    }

private:
    void Update() override;
    void OnDestroy() override;

    bool applied_ = false;
    engine::Environment previous_;
};
