#pragma once
// Keeps an interface element over a point of the world, as the main camera
// sees it; hidden while the point is behind the camera. The element's parent
// spans the whole canvas.

#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace RaceHud {

/// Places `element` over `world`; false (and the element's container off)
/// when the point is behind the camera or there is no camera.
bool PlaceOver(engine::Object& element, const glm::vec3& world);

}  // namespace RaceHud
