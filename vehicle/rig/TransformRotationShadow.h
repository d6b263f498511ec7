#pragma once
// A car's blob shadow: it lies flat on the ground whatever the car does, and
// turns with the car's heading.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Tovr {

class TransformRotationShadow : public engine::Component {
private:
    void Start() override;
    void Update() override;

    engine::Handle<engine::Object> _car;  // the parent, taken before the first frame
};

}  // namespace Tovr
