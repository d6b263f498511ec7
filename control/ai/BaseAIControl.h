#pragma once
// Base of every bot that drives a car: it installs itself as the car's
// driving input and holds the commands the car reads each physics step. It
// also reacts to the trigger volumes along a route that switch boost on, and
// keeps the tuning record the concrete drivers read.

#include <memory>

#include "control/ai/AIConfigs.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "vehicle/control/ICarControl.h"

namespace Tovr {

class AITrigger;
class CarController;

class BaseAIControl : public engine::Component, public ICarControl {
public:
    std::shared_ptr<GameBalance::BaseAIConfigAsset> AIConfigAsset;
    Tovr::BaseAIConfig BaseAIConfig;

    void Fields(engine::FieldList& field) override;

    // The driving input contract.
    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return _pitch; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }
    void SetAcceleration(float value);
    void SetBrakeReverse(float value);
    void SetHorizontal(float value);
    void SetHandBrake(bool value) { _handBrake = value; }
    void SetBoost(bool value) { _boost = value; }

    /// The size of the last vertical command, whichever pedal it went to;
    /// writing a signed value sets throttle (positive) or brake (negative).
    float Vertical() const { return _acceleration + _brakeReverse; }
    void SetVertical(float value);

    CarController* Car() const { return _car.Get(); }
    AITrigger* ActiveTrigger() const { return _activeTrigger.Get(); }
    void SetActiveTrigger(AITrigger* trigger);

    float MaxSpeed() const { return BaseAIConfig.MaxSpeed; }
    float MinSpeed() const { return BaseAIConfig.MinSpeed; }
    float ReverseWaitTime() const { return BaseAIConfig.ReverceWaitTime; }
    float ReverseTime() const { return BaseAIConfig.ReverceTime; }
    float BetweenReverseTimeForReset() const { return BaseAIConfig.BetweenReverceTimeForReset; }
    float OffsetToTargetPoint() const { return BaseAIConfig.OffsetToTargetPoint; }
    float SpeedFactorToTargetPoint() const { return BaseAIConfig.SpeedFactorToTargetPoint; }
    float OffsetTurnPrediction() const { return BaseAIConfig.OffsetTurnPrediction; }
    float SpeedFactorToTurnPrediction() const { return BaseAIConfig.SpeedFactorToTurnPrediction; }
    float LookAngleSppedFactor() const { return BaseAIConfig.LookAngleSppedFactor; }
    float SetSteerAngleMultiplayer() const { return BaseAIConfig.SetSteerAngleMultiplayer; }

    /// The base's start: binds the car on this object and takes the tuning.
    void BaseStart();

protected:
    void Start() override { BaseStart(); }
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Makes this the car's input; false when the object has no car.
    bool BindCar();
    void ReleaseCar();
    /// Throttle, brake and steering to 0.
    void ClearPedals();

    engine::Handle<CarController> _car;

private:
    float _acceleration = 0.0f, _brakeReverse = 0.0f, _horizontal = 0.0f, _pitch = 0.0f;
    bool _handBrake = false, _boost = false;
    engine::Handle<AITrigger> _activeTrigger;
};

}  // namespace Tovr
