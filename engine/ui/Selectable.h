#pragma once
// Base of the controls a player presses: it tracks the pointers on it and
// tints its target graphic for the normal, highlighted, pressed and disabled
// states, fading between them in real time so the look holds during a pause.
// A control is interactable when its own flag is set and no canvas group above
// it says otherwise.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // its own graphic when not set
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // seconds

    void Fields(FieldList& field) override;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Held down by a pointer that is still over it.
    bool IsPressed() const { return pressCount_ > 0 && insideCount_ > 0; }
    /// Held down by a pointer, wherever that pointer is now.
    bool IsHeld() const { return pressCount_ > 0; }
    bool IsPointerInside() const { return insideCount_ > 0; }
    SelectionState CurrentState() const;

    unsigned HandledPointerEvents() const override { return kPointerPress | kPointerHover; }
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color StateColor(SelectionState state) const;
    void ApplyTint(bool instant);

    int pressCount_ = 0;
    int insideCount_ = 0;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0;
};

}  // namespace engine::ui
