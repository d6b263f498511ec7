/*
 * Copies the scene's sky, ambient, fog and exposure values into the renderer's environment,
 * leaving its sun fields for the lights to set.
 */
#include "engine/scene/render/SkySettings.h"

#include "engine/render/Lighting.h"

namespace engine {

void SkySettings::ApplyTo(Environment& environment) const {
    // The environment's colours have no alpha, so it is dropped here.
    auto rgb = [](const Color& c) { return glm::vec3(c.r, c.g, c.b); };
    environment.zenith = rgb(Zenith);
    environment.horizon = rgb(Horizon);
    environment.ground = rgb(Ground);
    environment.ambientIntensity = AmbientIntensity;
    environment.fogColour = rgb(FogColour);
    environment.fogDensity = FogDensity;
    environment.fogStart = FogStart;
    environment.exposure = Exposure;
}

}  // namespace engine
