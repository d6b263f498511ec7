/*
 * Moves a content rectangle behind a viewport from drags, wheel steps and leftover speed. Pointer
 * events write the content's anchored position at once; LateUpdate then coasts, springs back or
 * clamps, estimates the drag speed and reports changes. Offset is the shared rule for the limits,
 * telling how far a planned move would overstep the edges. Bounds, pointer positions and moves are
 * all in the space of the content's parent, so they can be added and compared directly.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kStopSpeed = 1.0f;  // units per second below which motion ends
constexpr float kVelocityBlendRate =
    10.0f;  // how fast the drag's speed estimate follows, per second

// How far content pulled `overStretch` past its edge appears to move: less
// and less as it is pulled further.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The slope starts at 0.55 and the result stays below viewSize: in a 400-unit view a pull of
    // 100 shows as about 48, a pull of 400 as about 142.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Fields(FieldList& field) {
    field("content", content);
    field("viewport", viewport);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("movementType", movementType);
    field("elasticity", elasticity);
    field("inertia", inertia);
    field("decelerationRate", decelerationRate);
    field("scrollSensitivity", scrollSensitivity);
}

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport.Get() : GetObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::ContentPosition() const {
    return content ? content->anchoredPosition : glm::vec2(0);
}

// A locked axis keeps the content's current coordinate, so callers can work out both axes without
// checking the flags.
void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!content) return;
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

glm::vec2 ScrollRect::PointerInContentParent(glm::vec2 screenPoint) const {
    const Object* parent = content ? content->GetObject().Parent() : nullptr;
    if (!parent) return screenPoint;
    // Measured in the parent's space because the parent stays put while the content moves; the
    // content's own space would shift with each drag step.
    return PlacementOf(*parent).toScreen.Inverse().Apply(screenPoint);
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    const Object* parent = content ? content->GetObject().Parent() : nullptr;
    if (!view || !parent) return {};
    Placement v = PlacementOf(view->GetObject());
    Affine2 toParent = PlacementOf(*parent).toScreen.Inverse() * v.toScreen;
    return toParent.Bounds(v.rect);
}

Rect ScrollRect::ContentBounds() const {
    const Object* parent = content ? content->GetObject().Parent() : nullptr;
    if (!parent) return {};
    Rect parentRect = PlacementOf(*parent).rect;
    return content->ComputeToParent(parentRect).Bounds(content->ComputeRect(parentRect));
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == ScrollMovement::Unrestricted || !content) return offset;
    Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    bounds.min += delta;
    bounds.max += delta;
    glm::vec2 pivot = content->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Content smaller than the view may sit anywhere its pivot puts it:
        // widen its bounds to the view's size about the pivot.
        float excess = view.Size()[axis] - bounds.Size()[axis];
        // With a view of 0..300 and content at 0..200 whose pivot is 1, the bounds become
        // -100..200, so the offset below is +100 and the content ends flush with the top or right.
        if (excess > 0) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1 - pivot[axis]);
        }
        if (bounds.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - bounds.min[axis];
        else if (bounds.max[axis] < view.max[axis])
            offset[axis] = view.max[axis] - bounds.max[axis];
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        // Content 1000 wide in a view of 400 has a range of 600; with its left edge 150 before the
        // view's, the result is 0.25. It is not clamped, so elastic overshoot reads below 0 or
        // above 1. Without a range it can only be 0 or 1.
        result[axis] = range > 0 ? (view.min[axis] - bounds.min[axis]) / range
                                 : (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Rect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        if (range <= 0) continue;
        float wantedMin = view.min[axis] - position[axis] * range;
        move[axis] = wantedMin - bounds.min[axis];
    }
    SetContentPosition(ContentPosition() + move);
    // Otherwise the old coasting would carry the content away from the place just set.
    velocity_ = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    dragging_ = true;
    velocity_ = glm::vec2(0);
    // From where the press began, so the content stays under the finger.
    pointerStart_ = PointerInContentParent(event.pressPosition);
    contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag, not from the last event, so edge resistance does not
    // pile up from event to event.
    glm::vec2 position = contentStart_ + PointerInContentParent(event.position) - pointerStart_;
    // Where the drag would take it past the edges, resist.
    glm::vec2 offset = Offset(position - ContentPosition());
    // Now back at the limit: clamped movement stops here, elastic gets a shortened overshoot back.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // velocity_ stays, and LateUpdate coasts on it if inertia is on.
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    glm::vec2 delta = event.scroll * scrollSensitivity;
    // One wheel moves the only axis there is.
    if (!vertical && horizontal && delta.x == 0) delta.x = delta.y;
    // Wheel up shows what lies above (or, sideways, to the left).
    glm::vec2 position = ContentPosition() + glm::vec2(delta.x, -delta.y);
    if (movementType == ScrollMovement::Clamped) position += Offset(position - ContentPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0) return;
    glm::vec2 offset = Offset(glm::vec2(0));
    // An offset alone is enough, so content left out of bounds by a resize returns without being
    // touched.
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // Coasting may have run past an edge: pull back and drop the speed on that axis only.
            glm::vec2 clamp = Offset(position - ContentPosition());
            position += clamp;
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) velocity_[axis] = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // Blended, so one jerky frame does not set the release speed: at 60 frames per second each
        // frame counts for about a sixth. A finger held still lets the estimate sink towards zero.
        glm::vec2 speed = (ContentPosition() - previousPosition_) / dt;
        velocity_ = glm::mix(velocity_, speed, std::min(1.0f, dt * kVelocityBlendRate));
    }
    previousPosition_ = ContentPosition();
    glm::vec2 normalized = NormalizedPosition();
    // Comparing positions here covers drags, wheel, coasting and SetNormalizedPosition alike, and
    // raises at most one event per frame.
    if (normalized != lastReported_) {
        lastReported_ = normalized;
        onValueChanged.Raise(normalized);
    }
}

}  // namespace engine::ui
