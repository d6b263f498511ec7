#pragma once
// Visits the elements of the interface in drawing order, each with what it
// inherits from above: its placement on the screen, the canvas groups' effect
// and the masks' clip. Drawing, pointer hits and the script's queries all walk
// the tree this one way, so what is hit is what is seen.

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;

struct ElementVisit {
    Object* object = nullptr;
    Canvas* canvas = nullptr;
    Placement placement;
    GroupEffect group;
    bool clipped = false;
    Rect clip;  // screen space, when clipped
    /// Whether a screen point lies inside the element and its clip.
    bool Contains(glm::vec2 screenPoint) const;
};

using ElementVisitor = std::function<void(const ElementVisit&)>;

/// Every active element under one canvas, parents before children.
void WalkCanvas(Canvas& canvas, const ElementVisitor& visit);
/// Every root canvas of the world in drawing order.
void WalkInterface(const World& world, const ElementVisitor& visit);

}  // namespace engine::ui
