/*
 * Wires the click on the object's own Button at Awake; without a Button nothing is subscribed.
 */
#include "driving/ui/windows/PauseButton.h"

#include "driving/ui/windows/PauseWindow.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void PauseButton::Awake() {
    if (auto* button = GetObject().GetComponent<engine::ui::Button>())
        button->onClick.Subscribe(*this, [] { PauseWindow::Show(); });
}
