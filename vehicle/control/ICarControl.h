#pragma once
// What a car reads to know how it is driven. The player's input and every AI
// driver implement it; the car reads it in each of its physics steps.

namespace Tovr {

class ICarControl {
public:
    virtual ~ICarControl() = default;
    virtual float Acceleration() const = 0;  // throttle, 0 to 1
    virtual float BrakeReverse() const = 0;  // brake, and the reverse throttle, 0 to 1
    virtual float Horizontal() const = 0;    // steering, -1 left to 1 right
    virtual float Pitch() const = 0;         // lean of two-wheelers, negative backward
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

/// A control whose values are set directly: scripted tests and AI drivers that
/// work from one signed pedal value use it.
class CarControlValues : public ICarControl {
public:
    float acceleration = 0.0f;
    float brakeReverse = 0.0f;
    float horizontal = 0.0f;
    float pitch = 0.0f;
    bool handBrake = false;
    bool boost = false;

    /// A positive pedal is throttle, a negative one brake (or reverse).
    void SetPedal(float signedValue) {
        acceleration = signedValue > 0.0f ? signedValue : 0.0f;
        brakeReverse = signedValue < 0.0f ? -signedValue : 0.0f;
    }

    float Acceleration() const override { return acceleration; }
    float BrakeReverse() const override { return brakeReverse; }
    float Horizontal() const override { return horizontal; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
};

}  // namespace Tovr
