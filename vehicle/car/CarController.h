#pragma once
// The drivetrain of a four-wheeled car and the base of the two-wheeler: the
// driver's pedals after the speed limit, the engine speed with its rev
// limiter, turbo, boost and traction control, the gearbox and its automatic,
// the brakes with ABS and the hand brake, steering with its slide assists,
// the race-start launch, and the tuning applied on creation.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "vehicle/car/CarConfigs.h"
#include "vehicle/control/ICarControl.h"
#include "vehicle/core/VehicleController.h"

namespace CarDataNew {
struct CarData;
}
namespace Skarvel {
class MainCarSettings;
class WheelColliderSettings;
}  // namespace Skarvel

namespace Tovr {

class CarSFX;
class DamageableObject;
class TrailerController;

class CarController : public VehicleController {
public:
    CarController();
    ~CarController() override;

    // Template fields.
    engine::Handle<engine::Object> SteerWheel;
    float SteerWheelMaxAngle = 270.0f;
    std::vector<engine::Handle<Wheel>> _frontWheels, _rearWheels;
    LaunchConfig _launchConfig;
    EngineConfig Engine;
    engine::Handle<DamageableObject> EngineDamageableObject;
    engine::Handle<CarSFX> _carSFX;  // the car's sound; found below the car when not set
    SteerConfig Steer;
    GearboxConfig Gearbox;
    engine::Handle<engine::Object> TrailerConnectorPosition;
    int TrailerConnectorMask = 1 << 16;  // layers of trailer hitch triggers

    void Fields(engine::FieldList& field) override;

    // The driver: set by whoever drives; else the first control on the object.
    ICarControl* CarControl = nullptr;
    bool BlockControl = false;
    bool startTimer = false;

    // Engine state.
    float EngineRPM = 700.0f, TargetRPM = 0.0f;
    float EngineLoad = 0.0f;
    float CurrentAcceleration = 0.0f, CurrentBrake = 0.0f, CurrentTurbo = 0.0f;
    float BoostAmount = 0.0f;
    bool InBoost = false;
    float TCSMultiplayer = 1.0f;

    // Steering state.
    float PrevSteerAngle = 0.0f, CurrentSteerAngle = 0.0f, WheelMaxSteerAngle = 0.0f;
    std::vector<Wheel*> SteeringWheels;

    /// Backfire (sound and effects).
    engine::Event<> BackFireAction;
    /// A new gear: -1 reverse, 0 neutral, 1 up.
    engine::Event<int> OnChangeGearAction;
    std::function<void()> OnConnectTrailer;

    const LaunchConfig& Launch() const { return _launchConfig; }
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    float EngineHealth() const;
    bool InHandBrake() const;
    float HorizontalControl() const;
    float CurrentMotorTorque() const;
    bool IsLaunch() const { return _isLaunch; }
    bool AfterLaunch() const { return _afterLaunch; }
    bool EspActive() const { return _espActive; }
    float MaxMotorTorquePerWheel() const { return _maxMotorTorque; }

    // Gearbox.
    int CurrentGear() const { return _currentGear; }
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return _currentGear + 1; }
    bool InChangeGear() const { return _changeGearTimer > 0.0f; }
    float ChangeGearTimer() const { return _changeGearTimer; }
    const std::vector<float>& AllGearsRatio() const { return _allGearsRatio; }
    float GearRatio(int gear) const;
    int ForwardGears() const { return int(Gearbox.GearsRatio.size()); }
    const std::vector<Wheel*>& DriveWheels() const { return _driveWheels; }
    void NextGear();
    void PrevGear();
    /// Builds the ratio table and the drive wheel list from the gearbox settings.
    void SetUpGearbox();

    // Assists and launch.
    void EnableABS(bool state) { Steer.ABS = state ? 1.0f : 0.0f; }
    void EnableESP(bool state);
    void ChangeLaunchState(bool state);
    void SetBlockedControl(bool isBlocked);
    bool PositionFrozen() const { return _frozen; }
    /// Mutes or unmutes the car by switching its sound component's object.
    void EnableSounds(bool state);
    CarSFX* GetCarSFX() const { return _carSFX.Get(); }
    void PlayBackfireWithProbability();
    void PlayBackfireWithProbability(float probability);

    // Tuning.
    void LoadSettings();
    void ApplySettings(const CarDataNew::CarData& carData);

    void ResetOnCurrentPos() override;
    void ResetToRoad(glm::vec3 position, glm::quat rotation) override;

    // Trailer hitch.
    TrailerController* ConnectedTrailer() const;
    TrailerController* NearestTrailer() const;
    void SetNearestTrailer(TrailerController* trailer);
    bool CanConnectTrailer = false;
    virtual void TryConnectDisconnectTrailer();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EngineStep(float dt);
    void GearboxStep(float dt);
    void BrakeStep();
    void SteeringStep(float dt);
    void SteerWheelModel();

private:
    void SetUpSteering();
    void HoldFrozenPosition();
    void GripAssist();
    void DriftAssist();
    void SetYawRate(float yaw);
    float YawRate() const;

    std::shared_ptr<Skarvel::MainCarSettings> _driftSettings;
    std::shared_ptr<Skarvel::WheelColliderSettings> _frontDriftSettings, _rearDriftSettings;
    SteerConfig _initialSteering;
    float _steerWheelStartXAngle = 0.0f;
    bool _espActive = false;
    float _launchWheelAvgRPM = 0.0f, _maxMotorTorque = 0.0f, _cutOffTimer = 0.0f;
    bool _inCutOff = false, _isLaunch = false, _afterLaunch = false;
    std::vector<float> _allGearsRatio;
    int _currentGear = 0;
    float _changeGearTimer = 0.0f;
    std::vector<Wheel*> _driveWheels;
    int _forwardSlipFrames = 0;
    engine::Handle<TrailerController> _connectedTrailer, _nearestTrailer;
    bool _tuned = false;
    bool _frozen = false;
    glm::vec3 _frozenAt{0.0f};
};

}  // namespace Tovr
