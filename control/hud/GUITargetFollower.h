#pragma once
// Keeps a screen marker over a point in the world (the race's turn marker):
// shown while the point lies in front of the camera.

#include <glm/vec3.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

class GUITargetFollower {
public:
    engine::Handle<engine::ui::RectTransform> _rect;
    engine::Handle<engine::Object> _container;
    float _yOffset = 0.0f;
    engine::Handle<engine::Object> target;

    void Fields(engine::FieldList& field);

    void Initialize();
    void Enable(bool state);
    /// Called by the owner each frame.
    void Place();
    bool IsVisible() const { return _isVisible; }

    /// Puts `element` over `world` as `camera` sees it; false when the point
    /// is behind the camera or the element is not on a canvas. The element's
    /// parent spans the whole canvas.
    static bool PlaceOver(engine::Object& element, const glm::vec3& world,
                          const engine::Camera* camera);

private:
    void Show(bool state);
    engine::Handle<engine::Camera> _camera;
    glm::vec3 _offset{0.0f};
    bool _isVisible = false;
};
