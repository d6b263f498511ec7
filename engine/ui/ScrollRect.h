#pragma once
// A scroll view: dragging inside it moves its content, which keeps moving
// after release and slows down (inertia); content pulled past its edges
// springs back (elastic) or stops at them (clamped). The mouse wheel scrolls
// too. Put a RectMask on the viewport so the content is clipped to it. A
// button inside still clicks on a tap; a drag from it scrolls instead.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 40.0f;  // canvas units per wheel step
    Event<glm::vec2> onValueChanged;  // the normalised position

    void Fields(FieldList& field) override;

    /// 0..1 on each axis: 0 shows the content's left or bottom end, 1 its right or top end.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return velocity_; }  // content's units per second
    void StopMovement() { velocity_ = glm::vec2(0); }
    bool Dragging() const { return dragging_; }

    unsigned HandledPointerEvents() const override { return kPointerDrag | kPointerScroll; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    // All of these are in the space of the content's parent.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    glm::vec2 PointerInContentParent(glm::vec2 screenPoint) const;
    /// How far the content must move to be back inside its limits after moving by `delta`.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 ContentPosition() const;
    RectTransform* Viewport() const;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 lastReported_{-1.0f};
};

}  // namespace engine::ui
