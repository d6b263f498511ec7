#pragma once
// A developer's stopwatch on the player's car in the test mode: it starts when
// the throttle goes down and logs the time at every 50 of speed.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tovr {
class CarController;
}

class VelocityTimer : public engine::Component {
public:
    static constexpr float ERROR = 0.25f;  // of speed, around each multiple of 50

    void Init(Tovr::CarController& car);

private:
    void FixedUpdate() override;

    engine::Handle<Tovr::CarController> _carController;
    float _startTime = 0.0f;
    bool _state = false;  // accelerating
};
