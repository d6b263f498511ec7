#pragma once
// A part that keeps aiming at a target after each frame: a driver's head at
// the apex, a steering link at its knuckle.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tovr {

class LookAtTransform : public engine::Component {
public:
    engine::Handle<engine::Object> TargetTransform;
    glm::vec3 LocalPositionOffset{0.0f};  // added to the aim, in the parent's space
    glm::vec3 RotationOffset{0.0f};       // degrees, applied after the aim

    void Fields(engine::FieldList& field) override {
        field("TargetTransform", TargetTransform);
        field("LocalPositionOffset", LocalPositionOffset);
        field("RotationOffset", RotationOffset);
    }

private:
    void LateUpdate() override;
};

}  // namespace Tovr
