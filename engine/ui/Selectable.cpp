/*
 * Turns pointer events into two counts and the counts into a colour. The pointer handlers change
 * only the counts; Update derives the state afresh each frame, starts a fade when its colour has
 * changed and writes the blended tint. A change of the flag or of a group above is therefore
 * picked up without any notice.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::Fields(FieldList& field) {
    field("interactable", interactable);
    field("targetGraphic", targetGraphic);
    field("normalColor", normalColor);
    field("highlightedColor", highlightedColor);
    field("pressedColor", pressedColor);
    field("disabledColor", disabledColor);
    field("fadeDuration", fadeDuration);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint(true);
}

void Selectable::OnDisable() {
    pressCount_ = 0;
    insideCount_ = 0;
    // Runs after the counts are cleared, so the tint left behind is the normal or disabled one.
    ApplyTint(true);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupEffectOf(GetObject()).interactable;
}

SelectionState Selectable::CurrentState() const {
    // Order matters: disabled hides a press, and a pressed control also has a pointer inside.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (IsPointerInside()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Disabled:
            return disabledColor;
        default:
            return normalColor;
    }
}

void Selectable::ApplyTint(bool instant) {
    Color target = StateColor(CurrentState());
    if (instant || fadeDuration <= 0) {
        fadeFrom_ = fadeTo_ = target;
        fadeTime_ = fadeDuration;
        if (targetGraphic) targetGraphic->tint = target;
        return;
    }
    // Update comes here each frame; without this the fade would restart every time and never get
    // anywhere.
    if (target == fadeTo_) return;
    // Starting from the tint on show keeps a fade that is cut short by another from jumping.
    fadeFrom_ = targetGraphic ? targetGraphic->tint : fadeTo_;
    fadeTo_ = target;
    fadeTime_ = 0;
}

void Selectable::Update() {
    ApplyTint(false);
    if (!targetGraphic) return;
    fadeTime_ += Time::unscaledDeltaTime;
    float t = fadeDuration > 0 ? std::clamp(fadeTime_ / fadeDuration, 0.0f, 1.0f) : 1.0f;
    targetGraphic->tint = Lerp(fadeFrom_, fadeTo_, t);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    ++insideCount_;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    insideCount_ = std::max(0, insideCount_ - 1);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) ++pressCount_;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Not tied to interactable, so a press ends even if the control was disabled meanwhile; the
    // floor absorbs the release of a press that was never counted.
    pressCount_ = std::max(0, pressCount_ - 1);
}

}  // namespace engine::ui
