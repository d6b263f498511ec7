#pragma once
// The three stat scales of a car (speed, handling, acceleration): its base
// ratings raised by its upgrade levels, as bars whose ranges the layout sets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class StatScales : public engine::Component {
public:
    engine::Handle<engine::ui::Slider> _speed, _handling, _acceleration;

    void Fields(engine::FieldList& field) override {
        field("_speed", _speed);
        field("_handling", _handling);
        field("_acceleration", _acceleration);
    }

    void SetCarValues(int carId);
};
