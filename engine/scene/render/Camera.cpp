/*
 * Picks the camera to draw from and turns its transform and lens fields into a RenderView, which
 * WorldToScreen also uses to place world points in pixels.
 */
#include "engine/scene/render/Camera.h"

#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    Camera* any = nullptr;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>()) {
        if (camera->GetObject().tag == "MainCamera") return camera;
        // Kept as the fallback while the search goes on for a tagged camera, which wins wherever
        // it stands in the list.
        if (!any) any = camera;
    }
    return any;
}

RenderView Camera::View(float aspect) const {
    RenderView view;
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.fieldOfView = FieldOfView;
    view.nearPlane = NearClip;
    view.farPlane = FarClip;
    view.aspect = aspect;
    view.layerCullDistances = LayerCullDistances;
    return view;
}

bool Camera::WorldToScreen(const glm::vec3& world, int width, int height, glm::vec2& screen) const {
    RenderView view = View(float(width) / float(std::max(1, height)));
    glm::vec2 ndc;
    float depth = 0;
    if (!view.Project(world, ndc, depth)) return false;
    // ndc counts as a share of the full size: 0.5 across a width of 1920 gives 960.
    screen = {ndc.x * float(width), ndc.y * float(height)};
    return true;
}

}  // namespace engine
