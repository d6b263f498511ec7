/*
 * Works out where elements land by recursing up to the root canvas and composing rectangles and
 * maps on the way back down. ComputeRect and ComputeToParent do the maths for one level,
 * PlacementOf chains them, and the read methods are views of its result. The setters run the same
 * equations backwards to find the stored values. Nothing is cached, so each query walks the parent
 * chain again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Fields(FieldList& field) {
    field("anchorMin", anchorMin);
    field("anchorMax", anchorMax);
    field("pivot", pivot);
    field("anchoredPosition", anchoredPosition);
    field("sizeDelta", sizeDelta);
}

Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    // Example: a parent 800 wide, anchors 0 to 1 and sizeDelta -20 give a width of 780; with pivot
    // 0.5 the rectangle runs from -390 to 390.
    glm::vec2 span = parentRect.Size() * (anchorMax - anchorMin);
    glm::vec2 size = span + sizeDelta;
    glm::vec2 min = -pivot * size;
    return {min, min + size};
}

Affine2 RectTransform::ComputeToParent(const Rect& parentRect) const {
    glm::vec2 refMin = parentRect.At(anchorMin);
    glm::vec2 refMax = parentRect.At(anchorMax);
    // With equal anchors the span is zero and the pivot has no effect here; with spread anchors it
    // picks the point between them.
    glm::vec2 pivotInParent = refMin + (refMax - refMin) * pivot + anchoredPosition;

    // The Transform's rotation and scale, seen in the screen plane.
    const Transform& t = GetObject().transform;
    glm::vec3 xAxis = t.localRotation * glm::vec3(t.localScale.x, 0, 0);
    glm::vec3 yAxis = t.localRotation * glm::vec3(0, t.localScale.y, 0);
    Affine2 map;
    map.linear = glm::mat2(glm::vec2(xAxis), glm::vec2(yAxis));
    map.offset = pivotInParent;
    return map;
}

Placement PlacementOf(const Object& object) {
    // A root canvas ends the recursion. Its rectangle is in canvas units, and the scale takes
    // those to screen pixels.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        float scale = canvas->ScaleFactor();
        return {Rect{{0, 0}, canvas->Size()}, Affine2::Scale({scale, scale})};
    }
    const Object* parent = object.Parent();
    Placement placement =
        parent ? PlacementOf(*parent) : Placement{Rect{{0, 0}, Screen::Size()}, Affine2{}};
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        // Must come before the next line, which overwrites the parent's rectangle that this map is
        // computed from.
        Affine2 toParent = rt->ComputeToParent(placement.rect);
        placement.rect = rt->ComputeRect(placement.rect);
        placement.toScreen = placement.toScreen * toParent;
    }
    return placement;
}

Rect RectTransform::LocalRect() const {
    return PlacementOf(GetObject()).rect;
}

Affine2 RectTransform::LocalToScreen() const {
    return PlacementOf(GetObject()).toScreen;
}

Rect RectTransform::ScreenRect() const {
    Placement p = PlacementOf(GetObject());
    return p.toScreen.Bounds(p.rect);
}

glm::vec2 RectTransform::ScreenCenter() const {
    Placement p = PlacementOf(GetObject());
    return p.toScreen.Apply(p.rect.Center());
}

void RectTransform::SetSize(glm::vec2 size) {
    const Object* parent = GetObject().Parent();
    glm::vec2 parentSize = parent ? PlacementOf(*parent).rect.Size() : Screen::Size();
    // Inverse of ComputeRect: for a parent 400 wide with anchors 0.25 to 0.75, a width of 300
    // stores 100.
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({left, bottom});
    // Negated because offsets are measured from the upper-right anchor, while a positive margin
    // points inwards.
    SetOffsetMax({-right, -top});
}

glm::vec2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    // Read first, since OffsetMax depends on the two fields changed below; this keeps the opposite
    // corner fixed.
    glm::vec2 max = OffsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 min = OffsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
    const Object* parent = GetObject().Parent();
    if (!parent) return;
    Placement p = PlacementOf(*parent);
    glm::vec2 inParent = p.toScreen.Inverse().Apply(screenPoint);
    Affine2 now = ComputeToParent(p.rect);
    // anchoredPosition adds directly to the map's offset in parent units, so the difference is
    // exactly the move needed.
    anchoredPosition += inParent - now.offset;
}

Canvas* RectTransform::GetCanvas() const {
    return RootCanvasOf(GetObject());
}

}  // namespace engine::ui
