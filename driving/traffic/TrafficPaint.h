#pragma once
// Gives a traffic car one of its model's paints each time it joins the
// traffic, so that a street of the same models still reads varied.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/render/MeshRenderer.h"

class TrafficPaint : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Body;
    std::vector<engine::Color> Colours;

    void Fields(engine::FieldList& field) override {
        field("Body", Body);
        field("Colours", Colours);
    }

private:
    void OnEnable() override;
};
