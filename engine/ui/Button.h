#pragma once
// A control that does one thing when clicked: a press and release over it
// while it is interactable raises onClick.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    /// Clicks from code, as a press would: only while active and interactable.
    void Click();
};

}  // namespace engine::ui
