/*
 * Turns the device's safe area into anchors given as fractions of the screen, so that the panel
 * follows that area at any resolution. Setup() stores the screen values it used, and Update()
 * compares them with the current ones and calls it again on a difference.
 */
#include "framework/windows/SafeArea.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

// One axis: with margins a (low side) and b (high side), the smaller grows to the larger.
void Symmetric(float& position, float& size, float total) {
    const float high = total - (position + size);
    if (position < high) {
        position = high;
        size -= high;
    } else if (position > high) {
        size -= position;
    }
}

}  // namespace

engine::ui::Rect SafeArea::Anchors(engine::ui::Rect safe, float width, float height,
                                   bool horizontalSymmetry, bool verticalSymmetry) {
    float x = safe.min.x, y = safe.min.y, w = safe.Width(), h = safe.Height();
    if (horizontalSymmetry) Symmetric(x, w, width);
    if (verticalSymmetry) Symmetric(y, h, height);
    return {{x / width, y / height}, {(x + w) / width, (y + h) / height}};
}

void SafeArea::Setup() {
    // Stored before the size check, so a screen without a size is not tried again until a value
    // changes.
    _lastOrientation = Device::Orientation();
    lastSafe_ = Device::SafeArea();
    lastScreen_ = {float(Device::ScreenWidth()), float(Device::ScreenHeight())};
    if (lastScreen_.x <= 0 || lastScreen_.y <= 0) return;
    const engine::ui::Rect anchors =
        Anchors(lastSafe_, lastScreen_.x, lastScreen_.y, _horizontalSymmetry, _verticalSymmetry);
    if (auto* rect = GetObject().GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchors(anchors.min, anchors.max);
        // The anchors alone define the rectangle; a leftover offset or size would shift it away
        // from the safe area.
        rect->anchoredPosition = glm::vec2(0);
        rect->sizeDelta = glm::vec2(0);
    }
}

void SafeArea::Update() {
    const glm::vec2 screen{float(Device::ScreenWidth()), float(Device::ScreenHeight())};
    if (Device::Orientation() != _lastOrientation || Device::SafeArea() != lastSafe_ ||
        screen != lastScreen_)
        Setup();
}
