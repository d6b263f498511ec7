#pragma once
// Drives the proving ground's plain test body from the named inputs: the
// engine's own check that a four-wheeled body steers, accelerates and brakes
// before any real car exists. All-wheel drive, front steering.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace app {

class TestBodyDriver : public engine::Component {
public:
    float MotorTorque = 900.0f;   // newton metres per wheel at full throttle
    float BrakeTorque = 3000.0f;  // newton metres per wheel at full brake
    float MaxSteer = 32.0f;       // degrees at standstill
    float SteerAtSpeed = 8.0f;    // degrees at 40 m/s

    void Fields(engine::FieldList& field) override {
        field("MotorTorque", MotorTorque);
        field("BrakeTorque", BrakeTorque);
        field("MaxSteer", MaxSteer);
        field("SteerAtSpeed", SteerAtSpeed);
    }

private:
    void FixedUpdate() override;
};

}  // namespace app
