#pragma once
// The light a scene is drawn with: one sun, sky and fog for the whole frame,
// and local point and spot lights of which each draw takes the nearest few.

#include <glm/glm.hpp>

namespace engine {

struct Sun {
    glm::vec3 direction = glm::normalize(glm::vec3(0.32f, -0.6f, 0.72f));  // the way light travels
    glm::vec3 colour{1.0f, 0.87f, 0.68f};                                  // sRGB
    float intensity = 2.6f;
    bool shadows = true;
    float shadowResolution = 1.0f;  // share of the quality's shadow map size
};

/// Sky gradient, ambient light and haze; colours are sRGB.
struct Environment {
    Sun sun;
    glm::vec3 zenith{0.25f, 0.45f, 0.80f};
    glm::vec3 horizon{0.80f, 0.80f, 0.78f};
    glm::vec3 ground{0.36f, 0.34f, 0.32f};
    float ambientIntensity = 1.25f;
    glm::vec3 fogColour{0.80f, 0.77f, 0.72f};
    float fogDensity = 0.0035f;   // per metre, exponential
    float fogStart = 20.0f;       // metres of clear air before haze begins
    float sunDiscSize = 0.9995f;  // cosine of the disc's angular radius
    float exposure = 1.0f;
};

struct LocalLight {
    enum class Type { Point, Spot };
    Type type = Type::Point;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0, 0, 1};  // spot lights
    glm::vec3 colour{1.0f};        // sRGB
    float intensity = 1.0f;
    float range = 10.0f;       // metres; no light beyond
    float innerAngle = 20.0f;  // degrees from the axis at full strength
    float outerAngle = 35.0f;  // degrees from the axis where it fades to nothing
};

}  // namespace engine
