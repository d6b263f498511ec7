#pragma once
// Finds what a pointer touches: the graphics under a screen point that accept
// pointers, topmost first. A graphic accepts pointers when its raycastTarget
// is set, no canvas group above it stops raycasts and no mask above it cuts
// the point away. Fully transparent graphics still catch pointers, so an
// invisible panel can block what lies behind it.

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Geometry.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    Canvas* canvas = nullptr;
    GroupEffect group;
};

/// Every hit at a screen point (pixels, bottom-left origin), topmost first.
std::vector<RaycastHit> RaycastAll(const World& world, glm::vec2 screenPoint);
/// The topmost hit, or one with null members when nothing is there.
RaycastHit Raycast(const World& world, glm::vec2 screenPoint);
/// Whether a pointer at this point would land on the interface.
bool IsOverInterface(const World& world, glm::vec2 screenPoint);

}  // namespace engine::ui
