#pragma once
// Recolours a set of graphics to the colour each has for a state index: the
// selected and normal looks of tabs, flags and toggle buttons.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace UI {

class ColorChanger : public engine::Component {
public:
    struct ColorChangeObject {
        engine::Handle<engine::ui::Graphic> Object;
        std::vector<engine::Color> Colors;  // one per state index
        void Fields(engine::FieldList& field) {
            field("Object", Object);
            field("Colors", Colors);
        }
    };

    std::vector<ColorChangeObject> _colorData;

    void Fields(engine::FieldList& field) override { field("_colorData", _colorData); }

    /// A graphic that already has the colour, or has none for the index, is left alone.
    void Change(int index);
    /// State 1 for true, 0 for false.
    void Change(bool active) { Change(active ? 1 : 0); }
    void Change(int index, const std::vector<int>& exclude);
};

}  // namespace UI
