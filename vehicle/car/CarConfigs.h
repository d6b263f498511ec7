/*
 * Holds the numbers that shape how a car pulls, launches, shifts and steers, with defaults for
 * each. CarController owns one of each record and passes them on in its own Fields, where each
 * record ties its members to the keys used in content. The records do almost no work themselves:
 * the controller and the bike built on it read them during the physics step, so the notes here
 * follow those readers. Keys and members are separate names, and a key cannot change without the
 * content that uses it.
 */
#pragma once
// The tuning records of a car's drivetrain, as set on its template: engine,
// launch, gearbox and steering with its assists.

#include <limits>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Fields.h"

namespace Tovr {

struct EngineConfig {
    // Infinity means no limit, because the speed test in EngineStep can then never cut the
    // throttle.
    float _speedLimit = std::numeric_limits<float>::infinity();  // in the chosen unit
    // Factor on the speed limit while boosting: a limit of 200 becomes 300.
    float _nitroLimitCoeff = 1.5f;
    float MaxMotorTorque = 150.0f;  // newton metres, all drive wheels together
    // Gives a factor and not a torque. CurrentMotorTorque reads it at EngineRPM / 1000, so 4000
    // rpm gives the full 1.0.
    engine::Curve MotorTorqueFromRpmCurve{{{0, 0.55f, 0, 0.3f},
                                           {1, 0.75f, 0.2f, 0.2f},
                                           {4, 1.0f, 0, 0},
                                           {7, 0.8f, -0.1f, 0}}};  // over thousands of rpm
    // The target speed of the engine is clamped to this range. MinRPM is also the speed the engine
    // takes at start, after a reset and when its value stops being finite.
    float MaxRPM = 7000.0f, MinRPM = 700.0f;
    // Multiplied by the step to give the share of the gap closed: 15 over 0.02 seconds closes 30
    // percent. Fast applies when revs rise under throttle, slow otherwise.
    float RPMEngineToRPMWheelsFast = 15.0f, RPMEngineToRPMWheelsSlow = 4.0f;  // per second
    // At CutOffRPM the limiter takes over for CutOffTime seconds and pulls the engine towards
    // TargetCutOffRPM. MaxRPM must lie above CutOffRPM or the limiter is not reached, and the
    // target must lie below it or each step starts the limiter again.
    float CutOffRPM = 6800.0f, TargetCutOffRPM = 6400.0f, CutOffTime = 0.1f;
    bool EnableTurbo = false;
    // The additional torque is a share at full pressure: 0.2 gives 20 percent more. The two speeds
    // are rates per second.
    float TurboIncreaseSpeed = 3.0f, TurboDecreaseSpeed = 10.0f, TurboAdditionalTorque = 0.2f;
    bool EnableBoost = false;
    // BoostAdditionalPower adds to a factor of one, so 1.0 doubles the torque while boosting.
    float BoostAmount = 2.0f, BoostAdditionalPower = 1.0f;
    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500.0f, RPMToPrevGearDiff = 500.0f;

    float SpeedLimit() const { return _speedLimit; }
    float NitroLimit() const { return _speedLimit * _nitroLimitCoeff; }
    // Dividing by 3.6 takes kilometres per hour to metres per second: 180 gives 50, and 75 with
    // the default nitro factor. An infinite limit stays infinite.
    float RBVelocityLimit() const { return _speedLimit / 3.6f; }
    float RBBoostVelocityLimit() const { return _speedLimit * _nitroLimitCoeff / 3.6f; }

    void Fields(engine::FieldList& field) {
        field("SpeedLimit", _speedLimit);
        field("NitroLimitCoeff", _nitroLimitCoeff);
        field("MaxMotorTorque", MaxMotorTorque);
        field("MotorTorqueFromRpmCurve", MotorTorqueFromRpmCurve);
        field("MaxRPM", MaxRPM);
        field("MinRPM", MinRPM);
        field("RPMEngineToRPMWheelsFast", RPMEngineToRPMWheelsFast);
        field("RPMEngineToRPMWheelsSlow", RPMEngineToRPMWheelsSlow);
        field("CutOffRPM", CutOffRPM);
        field("TargetCutOffRPM", TargetCutOffRPM);
        field("CutOffTime", CutOffTime);
        field("EnableTurbo", EnableTurbo);
        field("TurboIncreaseSpeed", TurboIncreaseSpeed);
        field("TurboDecreaseSpeed", TurboDecreaseSpeed);
        field("TurboAdditionalTorque", TurboAdditionalTorque);
        field("EnableBoost", EnableBoost);
        field("BoostAmount", BoostAmount);
        field("BoostAdditionalPower", BoostAdditionalPower);
        field("ProbabilityBackfire", ProbabilityBackfire);
        field("RPMToNextGear", RPMToNextGear);
        field("RPMToPrevGearDiff", RPMToPrevGearDiff);
    }
};

// With the zero defaults the engine speed stands still during a launch, since both rates close
// none of the gap, and no speed is carried over afterwards, since the engine is not below a
// RangeMaxRPM of zero.
struct LaunchConfig {
    float _rpmRateUp = 0.0f, _rpmRateDown = 0.0f, _rangeMinRPM = 0.0f, _rangeMaxRPM = 0.0f;
    float RPMRateUp() const { return _rpmRateUp; }
    float RPMRateDown() const { return _rpmRateDown; }
    float RangeMinRPM() const { return _rangeMinRPM; }
    float RangeMaxRPM() const { return _rangeMaxRPM; }
    void Fields(engine::FieldList& field) {
        field("RPMRateUp", _rpmRateUp);
        field("RPMRateDown", _rpmRateDown);
        field("RangeMinRPM", _rangeMinRPM);
        field("RangeMaxRPM", _rangeMaxRPM);
    }
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f, ChangeDownGearTime = 0.2f;  // seconds without drive
    // Not only a setting: ChangeLaunchState turns it off for the launch and on again when the
    // launch ends.
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio{3.3f, 2.0f, 1.4f, 1.05f, 0.85f};
    float MainRatio = 4.1f;
    // Without a reverse gear, gear -1 gives a target of zero, which the clamp raises to MinRPM, so
    // the engine idles.
    bool HasRGear = true;
    float ReversGearRatio = 3.2f;
    int slipFrames = 10;

    // Keys are matched as spelled here, mixed case included.
    void Fields(engine::FieldList& field) {
        field("ChangeUpGearTime", ChangeUpGearTime);
        field("ChangeDownGearTime", ChangeDownGearTime);
        field("AutomaticGearBox", AutomaticGearBox);
        field("GearsRatio", GearsRatio);
        field("MainRatio", MainRatio);
        field("HasRGear", HasRGear);
        field("ReversGearRatio", ReversGearRatio);
        field("slipFrames", slipFrames);
    }
};

struct SteerConfig {
    // BikeController also divides by this to get its steering share, and treats zero as no
    // steering.
    float MaxSteerAngle = 25.0f;  // degrees
    bool EnableSteerLimit = true;
    // Factor on the steering angle over speed. With 25 degrees it leaves 18.75 at 10 metres per
    // second and 7.5 at 45.
    engine::Curve SteerLimitCurve{{{0, 1, 0, 0}, {10, 0.75f, -0.03f, -0.03f}, {45, 0.3f, 0, 0}}};
    engine::Curve SteerChangeSpeedToVelocity{{{0, 160, 0, 0}, {90, 220, 0, 0}}};
    engine::Curve SteerChangeSpeedFromVelocity{{{0, 90, 0, 0}, {90, 60, 0, 0}}};
    float MaxVelocityAngleForHelp = 120.0f;
    float MinSpeedForHelp = 1.5f;  // metres per second
    float HelpDriftIntensity = 0.8f;
    engine::Curve HandBrakeAngularHelpCurve{{{-3, 0, 0, 0}, {0, 1.2f, 0, 0}}};
    engine::Curve DriftResistanceCurve{{{-3, -0.6f, 0, 0}, {0, 0, 0.2f, 0.2f}, {3, 0.6f, 0, 0}}};
    float MaxSpeedForMaxAngularHelp = 20.0f;
    // A TCS of zero switches traction control off. Larger values make it step in at less slip.
    float ABS = 0.0f, TCS = 0.0f;
    engine::Curve angularFromAngle, angularFromAngular;
    float angularFromAngleMultiplier = 0.0f, angularFromAngularMultiplier = 0.0f;
    float totalMultiplier = 0.0f;
    float maxAngular = 1.3f;
    bool enableAngularLimit = false;

    void Fields(engine::FieldList& field) {
        field("MaxSteerAngle", MaxSteerAngle);
        field("EnableSteerLimit", EnableSteerLimit);
        field("SteerLimitCurve", SteerLimitCurve);
        field("SteerChangeSpeedToVelocity", SteerChangeSpeedToVelocity);
        field("SteerChangeSpeedFromVelocity", SteerChangeSpeedFromVelocity);
        field("MaxVelocityAngleForHelp", MaxVelocityAngleForHelp);
        field("MinSpeedForHelp", MinSpeedForHelp);
        field("HelpDriftIntensity", HelpDriftIntensity);
        field("HandBrakeAngularHelpCurve", HandBrakeAngularHelpCurve);
        field("DriftResistanceCurve", DriftResistanceCurve);
        field("MaxSpeedForMaxAngularHelp", MaxSpeedForMaxAngularHelp);
        field("ABS", ABS);
        field("TCS", TCS);
        field("angularFromAngle", angularFromAngle);
        field("angularFromAngular", angularFromAngular);
        field("angularFromAngleMultiplier", angularFromAngleMultiplier);
        field("angularFromAngularMultiplier", angularFromAngularMultiplier);
        field("totalMultiplier", totalMultiplier);
        field("maxAngular", maxAngular);
        field("enableAngularLimit", enableAngularLimit);
    }
};

}  // namespace Tovr
