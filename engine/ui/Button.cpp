/*
 * Sends pointer clicks and clicks from code through one active-and-interactable check.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine::ui
