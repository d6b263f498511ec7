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

private:
    void Show(bool state);
    engine::Camera* _camera = nullptr;
    glm::vec3 _offset{0.0f};
    bool _isVisible = true;
};
