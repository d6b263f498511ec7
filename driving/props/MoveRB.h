#pragma once
// A body that shuttles between two points at a steady speed: a gate, a lift,
// a moving obstacle. The points are in the parent's space when there is a
// parent.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/scene/physics/Rigidbody.h"

class MoveRB : public engine::Component {
public:
    glm::vec3 StartPosition{0.0f}, EndPosition{0.0f};
    float Speed = 10.0f;  // metres per second
    bool UseRBMovePosition = false;
    glm::vec3 GlobalStartPosition{0.0f}, GlobalEndPosition{0.0f}, TargetPosition{0.0f};
    engine::Handle<engine::Rigidbody> RB;

    void Fields(engine::FieldList& field) override {
        field("StartPosition", StartPosition);
        field("EndPosition", EndPosition);
        field("Speed", Speed);
        field("UseRBMovePosition", UseRBMovePosition);
        field("RB", RB);
    }

private:
    void Start() override;
    void FixedUpdate() override;
    glm::vec3 Position() const;
    void MoveTo(const glm::vec3& position);
};
