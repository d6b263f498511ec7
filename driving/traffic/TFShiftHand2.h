#pragma once
// A crossing's light set for right-hand traffic, shown only when the city
// drives on the right.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class TFShiftHand2 : public engine::Component {
public:
    engine::Handle<engine::Object> rightHandObjects;
    void Fields(engine::FieldList& field) override { field("rightHandObjects", rightHandObjects); }
};
