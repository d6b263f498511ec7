/*
 * Holds what graphics have in common: their saved fields, the tinted colour and default sizing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Fields(FieldList& field) {
    field("color", color);
    field("raycastTarget", raycastTarget);
}

glm::vec2 Graphic::PreferredSize(float) const {
    // Zero adds nothing to the maximum that PreferredSizeOf takes over an object's graphics.
    return {0, 0};
}

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

RectTransform* Graphic::GetRectTransform() const {
    return GetObject().GetComponent<RectTransform>();
}

}  // namespace engine::ui
