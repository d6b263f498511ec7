/*
 * Walks the element tree depth first, handing each element to the visitor before its children.
 * Visit takes its state by value, so what one branch adds in group effect, clip or placement
 * cannot leak into its siblings.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

void Visit(ElementVisit visit, const ElementVisitor& visitor) {
    Object& object = *visit.object;
    visit.group = ApplyGroups(object, visit.group);
    visitor(visit);
    // Applied after the visitor has run, so a mask clips its children but not itself. Nested masks
    // narrow the clip: 0 to 100 inside 50 to 150 leaves 50 to 100.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        Rect own = visit.placement.toScreen.Bounds(visit.placement.rect);
        visit.clip = visit.clipped ? visit.clip.Intersect(own) : own;
        visit.clipped = true;
    }
    const Placement parent = visit.placement;
    for (Object* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        ElementVisit next = visit;
        next.object = child;
        // A child without a RectTransform keeps its parent's placement.
        if (const auto* rt = child->GetComponent<RectTransform>()) {
            next.placement.rect = rt->ComputeRect(parent.rect);
            next.placement.toScreen = parent.toScreen * rt->ComputeToParent(parent.rect);
        }
        Visit(next, visitor);
    }
}

}  // namespace

bool ElementVisit::Contains(glm::vec2 screenPoint) const {
    if (clipped && !clip.Contains(screenPoint)) return false;
    // The clip is tested in screen space, but the rectangle in the element's own space, so rotated
    // and scaled elements are hit by their true shape.
    glm::vec2 local = placement.toScreen.Inverse().Apply(screenPoint);
    return placement.rect.Contains(local);
}

void WalkCanvas(Canvas& canvas, const ElementVisitor& visitor) {
    Object& root = canvas.GetObject();
    if (!root.ActiveInHierarchy()) return;
    ElementVisit visit;
    visit.object = &root;
    visit.canvas = &canvas;
    visit.placement = PlacementOf(root);
    Visit(visit, visitor);
}

void WalkInterface(const World& world, const ElementVisitor& visitor) {
    for (Canvas* canvas : Canvas::RootCanvases(world))
        WalkCanvas(*canvas, visitor);
}

}  // namespace engine::ui
