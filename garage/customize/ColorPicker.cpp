/*
 * Keeps one HSV colour and turns presses and drags into changes to it. A press decides which
 * control is grabbed, and later drags go to that control even when the pointer leaves it, clamped
 * to its edge. Pick updates the colour, redraws the square when the hue moves, places the handles
 * and raises onColorChanged; SetColor does the same without the event.
 */
#include "garage/customize/ColorPicker.h"

#include <algorithm>

#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"

namespace {

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Channels must lie in 0..1, and the
// colour's alpha is ignored.
glm::u8vec4 Bytes(engine::Color color) {
    return {uint8_t(color.r * 255 + 0.5f), uint8_t(color.g * 255 + 0.5f),
            uint8_t(color.b * 255 + 0.5f), 255};
}

// Where a screen point falls in a rectangle, as fractions clamped to 0..1.
glm::vec2 Fraction(const engine::ui::RectTransform& rect, glm::vec2 point) {
    engine::ui::Rect area = rect.ScreenRect();
    // A rectangle with no area would divide by zero; a least size of 1 prevents it.
    glm::vec2 size = glm::max(area.Size(), glm::vec2(1));
    return glm::clamp((point - area.min) / size, glm::vec2(0), glm::vec2(1));
}

bool Contains(const engine::ui::RectTransform& rect, glm::vec2 point) {
    engine::ui::Rect area = rect.ScreenRect();
    return point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.y &&
           point.y <= area.max.y;
}

}  // namespace

void ColorPicker::Fields(engine::FieldList& field) {
    field("_square", _square);
    field("_strip", _strip);
    field("_preview", _preview);
    field("_squareHandle", _squareHandle);
    field("_stripHandle", _stripHandle);
}

void ColorPicker::Awake() {
    if (_strip) {
        // The strip runs from red at the bottom through every hue back to red.
        engine::Image strip(1, kStripTexels);
        for (int y = 0; y < kStripTexels; ++y) {
            // Row 0 is the top and takes the highest hue, 1 - 0.5/96 or about 0.995; the last row
            // takes about 0.005.
            float hue = 1.0f - (y + 0.5f) / kStripTexels;
            strip.Set(0, y, Bytes(engine::Color::FromHsv({hue, 1, 1})));
        }
        _strip->sprite = engine::ui::Sprite::FromImage(std::move(strip));
        _strip->color = engine::Color::White();
    }
    RedrawSquare();
    PlaceHandles();
}

void ColorPicker::SetColor(engine::Color color) {
    engine::Hsv hsv = color.ToHsv();
    // A grey has no hue of its own: keep the strip where it was.
    if (hsv.s <= 1e-4f || hsv.v <= 1e-4f) hsv.h = hsv_.h;
    hsv_ = hsv;
    RedrawSquare();
    PlaceHandles();
}

void ColorPicker::OnPointerDown(const engine::ui::PointerEventData& event) {
    grabbed_ = Grab::None;
    if (_square && Contains(*_square->GetRectTransform(), event.position))
        grabbed_ = Grab::Square;
    else if (_strip && Contains(*_strip->GetRectTransform(), event.position))
        grabbed_ = Grab::Strip;
    // A press outside both controls passes None, which Pick ignores.
    Pick(event.position, grabbed_);
}

void ColorPicker::OnDrag(const engine::ui::PointerEventData& event) {
    Pick(event.position, grabbed_);
}

void ColorPicker::Pick(glm::vec2 screenPoint, Grab grab) {
    if (grab == Grab::Square && _square) {
        glm::vec2 at = Fraction(*_square->GetRectTransform(), screenPoint);
        hsv_.s = at.x;
        hsv_.v = at.y;
    } else if (grab == Grab::Strip && _strip) {
        // Hue 1 is the same red as 0, so the top of the strip stops just short of a full turn.
        hsv_.h = std::min(Fraction(*_strip->GetRectTransform(), screenPoint).y, 0.9999f);
        RedrawSquare();
    } else {
        return;
    }
    PlaceHandles();
    onColorChanged.Raise(Color());
}

void ColorPicker::RedrawSquare() {
    // The texels are drawn again only for a new hue. drawnHue_ starts at -1, which is no hue, so
    // the first call draws.
    if (!_square || drawnHue_ == hsv_.h) return;
    drawnHue_ = hsv_.h;
    engine::Image square(kSquareTexels, kSquareTexels);
    for (int y = 0; y < kSquareTexels; ++y)
        for (int x = 0; x < kSquareTexels; ++x) {
            float s = x / float(kSquareTexels - 1);
            float v = 1.0f - y / float(kSquareTexels - 1);  // row 0 is the top
            square.Set(x, y, Bytes(engine::Color::FromHsv({hsv_.h, s, v})));
        }
    _square->sprite = engine::ui::Sprite::FromImage(std::move(square));
    _square->color = engine::Color::White();
}

void ColorPicker::PlaceHandles() {
    if (_squareHandle) {
        // Both anchors on one point, with no offset, keep the handle at that fraction of its
        // parent at whatever size.
        _squareHandle->anchorMin = _squareHandle->anchorMax = {hsv_.s, hsv_.v};
        _squareHandle->anchoredPosition = {0, 0};
    }
    if (_stripHandle) {
        _stripHandle->anchorMin = _stripHandle->anchorMax = {0.5f, hsv_.h};
        _stripHandle->anchoredPosition = {0, 0};
    }
    if (_preview) _preview->color = Color();
}
