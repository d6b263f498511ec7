#pragma once
// Where an interface element sits inside its parent's rectangle. The anchors
// are fractions of the parent's rectangle: equal anchors pin a point and the
// element keeps its size, spread anchors stretch it with the parent. The pivot
// is the fraction of the element that sits at the anchored position, and the
// point it turns and scales about. The object's Transform adds rotation about
// the screen axis and scale; its position is not used.
//
// Rectangles are computed on demand from the parent chain, so a value written
// here is seen at once by every read.

#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};  // pivot's offset from the anchors' reference point
    glm::vec2 sizeDelta{100.0f};       // size beyond the anchors' span

    void Fields(FieldList& field) override;

    /// The element's rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Own space to screen pixels (bottom-left origin).
    Affine2 LocalToScreen() const;
    /// The element's bounds in screen pixels.
    Rect ScreenRect() const;
    glm::vec2 ScreenCenter() const;
    /// The element's size in its own units.
    glm::vec2 Size() const { return LocalRect().Size(); }

    /// Pure layout maths: the rectangle inside a parent's rectangle, and the map
    /// from own space into the parent's space.
    Rect ComputeRect(const Rect& parentRect) const;
    Affine2 ComputeToParent(const Rect& parentRect) const;

    // Edits that keep the other values meaningful.
    void SetSize(glm::vec2 size);  // changes sizeDelta only
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Fills the parent, inset by the given margins in canvas units.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    glm::vec2 OffsetMin() const;  // lower-left corner relative to the lower-left anchor
    glm::vec2 OffsetMax() const;  // upper-right corner relative to the upper-right anchor
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    /// Moves the element so that its pivot lands on a screen point.
    void SetScreenPosition(glm::vec2 screenPoint);

    /// The root canvas above this element, or null.
    Canvas* GetCanvas() const;
};

/// The rectangle and screen map of any object in a canvas tree. An object with
/// no RectTransform takes its parent's; a root canvas covers the screen.
struct Placement {
    Rect rect;
    Affine2 toScreen;
};
Placement PlacementOf(const Object& object);

}  // namespace engine::ui
