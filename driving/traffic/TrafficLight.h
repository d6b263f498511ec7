#pragma once
// One signal head: its red, yellow and green lamps and the invisible "Stop"
// obstacle across the lanes it holds back, which traffic cars see with
// their rays. Lamps and obstacle are found among the children by name when
// the fields are not set.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class TrafficLight : public engine::Component {
public:
    engine::Handle<engine::Object> Green, Yellow, Red, StopCollider;

    void Fields(engine::FieldList& field) override {
        field("Green", Green);
        field("Yellow", Yellow);
        field("Red", Red);
        field("StopCollider", StopCollider);
    }

    /// "1" or "4" red and the stop obstacle; "2" yellow; "3" green; the rest off.
    void SetStatus(std::string_view status);

private:
    void Awake() override;
};
