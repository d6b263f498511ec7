#pragma once
// A two-wheeler on the car's drivetrain: it crashes on a hard knock or a fast
// roll backwards, shifts its centre of mass with the rider's lean, turns a
// little in the air, backs up slowly, leans itself into turns, and poses its
// handlebar and forks after each frame.

#include <functional>

#include "engine/core/Curve.h"
#include "vehicle/car/CarController.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {

struct BikeConfig {
    // Lean in degrees over speed (metres per second), for a full steering share;
    // negative leans into the turn.
    engine::Curve SpeedRollAngle{{{0, 0, 0, 0}, {4, -12, -2, -2}, {15, -32, 0, 0}}};
    // Largest roll rate (radians per second) over the lean error (degrees).
    engine::Curve RollAngualrLimit{{{0, 0.2f, 0.1f, 0.1f}, {10, 1.5f, 0, 0}}};
    float MaxHeightDiffWheelsForChangeCom = 1.0f;  // metres
    float MaxPitchAngularInAir = 0.02f;            // radians per second
    float MaxYawAngularInAir = 0.02f;              // radians per second
    float MaxReverseSpeedForCrash = 5.0f;          // metres per second
    float MaxSqrGForceForCrash = 100.0f;           // squared change of velocity in one step
    float TargetReverseSpeed = 3.0f;               // metres per second

    void Fields(engine::FieldList& field) {
        field("SpeedRollAngle", SpeedRollAngle);
        field("RollAngualrLimit", RollAngualrLimit);
        field("MaxHeightDiffWheelsForChangeCom", MaxHeightDiffWheelsForChangeCom);
        field("MaxPitchAngularInAir", MaxPitchAngularInAir);
        field("MaxYawAngularInAir", MaxYawAngularInAir);
        field("MaxReverseSpeedForCrash", MaxReverseSpeedForCrash);
        field("MaxSqrGForceForCrash", MaxSqrGForceForCrash);
        field("TargetReverseSpeed", TargetReverseSpeed);
    }
};

class BikeController : public CarController {
public:
    BikeConfig Bike;
    engine::Handle<engine::Object> Handlebar, FrontFork, RearForkParent, RearFork;
    engine::Handle<engine::Object> FrontComPosition, RearComPosition;

    void Fields(engine::FieldList& field) override;

    std::function<void()> OnCrashAction;
    bool InCrash = false;
    glm::quat HandlebarAwakeRotation{1, 0, 0, 0};
    glm::vec3 FrontForkAwakePosition{0.0f};
    glm::quat RearForkAwakeLockRotation{1, 0, 0, 0};
    glm::vec3 PrevVelocity{0.0f};
    float AdditionalPitchAngular = 0.0f, AdditionalYawAngular = 0.0f;

    Wheel* FrontWheel() const { return Wheels.size() > 0 ? Wheels[0].Get() : nullptr; }
    Wheel* RearWheel() const { return Wheels.size() > 1 ? Wheels[1].Get() : nullptr; }
    /// Degrees the bike leans, negative to the right; measured each physics step.
    float Lean() const { return _lean; }
    float TargetLean() const { return _targetLean; }

    void ResetOnCurrentPos() override;
    void ResetToRoad(glm::vec3 position, glm::quat rotation) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool CheckCrash(glm::vec3 previous, glm::vec3 velocity);
    void MeasureLean();
    void ShiftWeight();
    void BackUp(float dt);
    void HoldRoll();
    glm::vec3 LocalPoint(const engine::Object& point) const;
    void AfterReset();

    float _lean = 0.0f, _targetLean = 0.0f;
};

/// A wheel of a two-wheeler: its view only spins; the forks carry steering and travel.
class BikeWheel : public Wheel {
public:
    void MoveObject(glm::vec3 offset) override;

protected:
    void LateUpdate() override;

private:
    float _spin = 0.0f;
};

}  // namespace Tovr
