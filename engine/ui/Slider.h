#pragma once
// A value between a minimum and a maximum, shown by a fill and a handle and
// set by pressing or dragging along the slider. Pressing the handle keeps the
// grip where it was taken; pressing the track jumps there. With wholeNumbers
// the value snaps to integers. A progress bar is a slider that is not
// interactable.

#include "engine/core/Event.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public LayoutController {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;    // stretched from the start to the value
    Handle<RectTransform> handleRect;  // anchored at the value
    Event<float> onValueChanged;

    void Fields(FieldList& field) override;

    /// Clamps (and rounds) the value; raises onValueChanged when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    unsigned HandledPointerEvents() const override {
        return kPointerPress | kPointerHover | kPointerDrag;
    }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void ApplyLayout() override { UpdateVisuals(); }

protected:
    void Awake() override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screenPoint);
    int Axis() const;
    bool Reversed() const;
    RectTransform* TrackRect() const;

    float grabOffset_ = 0;  // along the axis, in the track's units
};

}  // namespace engine::ui
