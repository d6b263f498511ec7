/*
 * On each physics step, reads the driving inputs and the body's speed and writes steering, motor
 * torque and brake torque to the wheel colliders below this object.
 */
#include "app/proving/TestBodyDriver.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/physics/WheelCollider.h"

namespace app {
namespace {
constexpr float kSteerFadeSpeed = 40.0f;  // m/s at which steering reaches SteerAtSpeed
}

void TestBodyDriver::FixedUpdate() {
    auto* body = GetObject().GetComponent<engine::Rigidbody>();
    if (!body || !engine::Runtime::Exists()) return;
    engine::Input& input = engine::Runtime::Get().GetInput();
    float throttle = input.GetAxis("Vertical");
    float steer = input.GetAxis("Horizontal");
    bool handBrake = input.GetButton("HandBrake");
    glm::vec3 velocity = body->Velocity();
    float forwardSpeed = glm::dot(velocity, GetTransform().Forward());
    // Speed counts the same in both directions. With the defaults, 20 m/s is halfway along the
    // fade, so the limit is 20 degrees.
    float steerLimit =
        engine::Lerp(MaxSteer, SteerAtSpeed, std::abs(forwardSpeed) / kSteerFadeSpeed);

    // Pressing against the motion brakes; at a standstill it drives that way.
    bool braking = (throttle < 0 && forwardSpeed > 0.5f) || (throttle > 0 && forwardSpeed < -0.5f);
    for (auto* wheel : GetObject().GetComponentsInChildren<engine::WheelCollider>()) {
        // The sign of the local z position decides: wheels ahead of their parent's origin steer,
        // the others take the handbrake.
        bool front = wheel->GetTransform().localPosition.z > 0;
        wheel->steerAngle = front ? steer * steerLimit : 0.0f;
        wheel->motorTorque = braking ? 0.0f : throttle * MotorTorque;
        // At 10 m/s forward, a throttle of -0.5 gives 1500 newton metres of brake per wheel and no
        // motor torque.
        float brake = braking ? std::abs(throttle) * BrakeTorque : 0.0f;
        if (handBrake && !front) brake = BrakeTorque;
        wheel->brakeTorque = brake;
    }
}

}  // namespace app
