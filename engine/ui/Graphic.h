#pragma once
// Base of everything an interface element draws (images and texts). It has a
// colour, a tint that controls set for their pressed and disabled looks, and
// decides whether pointers can hit it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;  // whether pointers stop here

    void Fields(FieldList& field) override;

    /// Adds this graphic's polygons; the context maps its rectangle to the screen.
    virtual void Draw(DrawContext& context) = 0;
    /// Its natural size in canvas units, for layout groups and size fitters;
    /// a width limit below 0 means none.
    virtual glm::vec2 PreferredSize(float widthLimit = -1) const;

    /// The transition tint of a control, multiplied into the colour; not saved.
    Color tint = Color::White();
    Color DrawColor() const;

    RectTransform* GetRectTransform() const;
};

}  // namespace engine::ui
