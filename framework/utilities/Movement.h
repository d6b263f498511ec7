#pragma once
// Moves its object at a constant velocity.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

class Movement : public engine::Component {
public:
    glm::vec3 movementVector{0.0f};  // units per second

    void Fields(engine::FieldList& field) override { field("movementVector", movementVector); }
    void Update() override {
        GetTransform().SetPosition(GetTransform().Position() +
                                   movementVector * engine::Time::deltaTime);
    }
};
