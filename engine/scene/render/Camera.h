#pragma once
// A viewpoint. The main camera (the first enabled camera tagged "MainCamera",
// else the first enabled camera) draws the world each frame.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/RenderView.h"

namespace engine {

class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClip = 0.1f;      // metres
    float FarClip = 1500.0f;    // metres
    /// Per-layer culling distances in metres (0: the far plane); set by code.
    std::array<float, kRenderLayerCount> LayerCullDistances{};

    void Fields(FieldList& field) override {
        field("FieldOfView", FieldOfView);
        field("NearClip", NearClip);
        field("FarClip", FarClip);
    }

    static Camera* Main();
    /// The view as drawn at the given aspect ratio.
    RenderView View(float aspect) const;
    /// Screen pixels (top-left origin) of a world point; false when behind the camera.
    bool WorldToScreen(const glm::vec3& world, int width, int height, glm::vec2& screen) const;
};

}  // namespace engine
