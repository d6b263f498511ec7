/*
 * Keeps a number inside its limits and converts between it, a 0..1 fraction and anchors on the
 * fill and handle. A press or drag goes through FollowPointer, which turns the pointer's place on
 * the track into a fraction, and on to Set, where the value is clamped, shown and announced.
 * OnPointerDown must run before OnDrag, since it records the grip that the drag subtracts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::Fields(FieldList& field) {
    Selectable::Fields(field);
    field("minValue", minValue);
    field("maxValue", maxValue);
    field("value", value);
    field("wholeNumbers", wholeNumbers);
    field("direction", direction);
    field("fillRect", fillRect);
    field("handleRect", handleRect);
}

void Slider::Awake() {
    Selectable::Awake();
    // Brings a loaded value into range without raising onValueChanged.
    value = Clamped(value);
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // The limits may be given in reverse, and std::clamp needs low <= high.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}
void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // Compared after clamping and rounding, so a drag within one whole-number step raises nothing.
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed limits work too: from 10 to 0, a value of 7 gives 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    int axis = Axis();
    float n = NormalizedValue();
    if (fillRect) {
        RectTransform& fill = *fillRect;
        // At 0.3 a reversed fill spans anchors 0.7..1 and the handle sits at 0.7. Only the sliding
        // axis is written; the other keeps its anchors.
        fill.anchorMin[axis] = Reversed() ? 1 - n : 0;
        fill.anchorMax[axis] = Reversed() ? 1 : n;
    }
    if (handleRect) {
        RectTransform& handle = *handleRect;
        handle.anchorMin[axis] = handle.anchorMax[axis] = Reversed() ? 1 - n : n;
    }
}

// The rectangle the value runs along: the handle's parent, else the fill's, else the slider.
RectTransform* Slider::TrackRect() const {
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (!part) continue;
        if (Object* parent = part->GetObject().Parent())
            if (auto* rt = parent->GetComponent<RectTransform>()) return rt;
    }
    return GetObject().GetComponent<RectTransform>();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Drops the grip of an earlier press, or a press on the track would land beside the pointer.
    grabOffset_ = 0;
    RectTransform* track = TrackRect();
    if (handleRect && track) {
        // Pressing the handle keeps the grip; pressing the track jumps to the pointer.
        Placement hp = PlacementOf(handleRect->GetObject());
        glm::vec2 inHandle = hp.toScreen.Inverse().Apply(event.position);
        if (hp.rect.Contains(inHandle)) {
            Placement tp = PlacementOf(track->GetObject());
            glm::vec2 pointer = tp.toScreen.Inverse().Apply(event.position);
            glm::vec2 centre = tp.toScreen.Inverse().Apply(hp.toScreen.Apply(hp.rect.Center()));
            // Pressed at 130 with the handle's centre at 120, the grip is 10; FollowPointer takes
            // it off again and the value holds still.
            grabOffset_ = pointer[Axis()] - centre[Axis()];
        }
    }
    FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    RectTransform* track = TrackRect();
    if (!track) return;
    Placement p = PlacementOf(track->GetObject());
    int axis = Axis();
    float length = p.rect.Size()[axis];
    if (length <= 0) return;
    glm::vec2 local = p.toScreen.Inverse().Apply(screenPoint);
    // On a track from -100 with length 200, a pointer at 60 and a grip of 10 give 0.75, or 0.25
    // reversed. Beyond the ends it leaves 0..1 and SetNormalizedValue clamps it.
    float n = (local[axis] - grabOffset_ - p.rect.min[axis]) / length;
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

}  // namespace engine::ui
