/*
 * Expresses the safe area as anchor fractions of the screen and zeroes position and size offsets,
 * so the anchors alone decide the element's rectangle.
 */
#include "engine/ui/SafeAreaPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine::ui {

void SafeAreaPanel::ApplyLayout() {
    auto* rt = GetObject().GetComponent<RectTransform>();
    if (!rt) return;  // nothing to place
    Rect safe = Screen::SafeArea();
    glm::vec2 screen = Screen::Size();
    rt->SetAnchors(safe.min / screen, safe.max / screen);
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
}

}  // namespace engine::ui
