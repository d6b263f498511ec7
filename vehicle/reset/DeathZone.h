#pragma once
// A volume a vehicle must not stay in (under the world, in the sea): the
// screen fades out and in over a second, and while it is dark the vehicle is
// put back on the road.

#include "engine/core/Component.h"

class DeathZone : public engine::Component {
public:
    static constexpr float FADE_DURATION = 1.0f;  // seconds

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
