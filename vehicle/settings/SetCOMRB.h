#pragma once
// Puts the centre of mass of the rigid body on this object at an authored point.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Tovr {

class SetCOMRB : public engine::Component {
public:
    glm::vec3 ComPos{0.0f};  // local

    void Fields(engine::FieldList& field) override { field("ComPos", ComPos); }

private:
    void Start() override;
};

}  // namespace Tovr
