#pragma once
// A wheel of a vehicle over a physics wheel collider, and itself a damageable
// part. Each physics step it reads the ground contact, smooths and normalises
// the slips, finds the surface, tracks suspension travel and a slip
// temperature, sets grip from the surface and the driver's stiffness, ramps
// the brake and pushes the anti-roll bar. After each frame it poses the
// visual wheel. Killed by damage it falls off as a free body; a repair puts
// it back.

#include "engine/core/Fields.h"
#include "engine/scene/physics/WheelCollider.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/surface/SurfaceDetector.h"
#include "vehicle/wheel/WheelColliderData.h"

namespace Tovr {

class VehicleController;

class Wheel : public MoveableDO {
public:
    float SteerPercent = 0.0f;
    bool DriveWheel = false;
    float MaxBrakeTorque = 1500.0f;  // newton metres at full brake
    bool HandBrakeWheel = false;
    engine::Handle<engine::Object> WheelView;
    engine::Handle<engine::Object> WheelHub;
    float MaxVisualDamageAngle = 5.0f;
    float AntiRollBar = 0.0f;
    engine::Handle<Wheel> AntiRollWheel;
    float MaxSuspensionWheelAngle = 0.0f;
    bool DependentSuspension = false;
    float forwardStiffness = 1.0f;
    float sidewaysStiffness = 1.0f;
    float RollingResistance = 0.0f;  // newton metres against the spin of a creeping car

    void Fields(engine::FieldList& field) override;

    // Run-time state.
    float CurrentForwardSlip = 0.0f, CurrentSidewaysSlip = 0.0f;
    float ForwardSlipNormalized = 0.0f, SidewaysSlipNormalized = 0.0f, SlipNormalized = 0.0f;
    float SuspensionPos = 0.0f, PrevSuspensionPos = 0.0f, SuspensionPosDiff = 0.0f;
    float WheelTemperature = 0.0f;
    glm::vec3 HitPoint{0.0f};
    glm::vec3 LocalPositionOnAwake{0.0f};
    bool StopEmitFX = false;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1, 0, 0, 0};

    bool IsSteeringWheel() const;
    bool IsGrounded() const;
    float RPM() const;
    float Radius() const;
    bool HasForwardSlip() const;
    bool HasSideSlip() const;
    float CurrentMaxSlip() const { return glm::max(CurrentForwardSlip, CurrentSidewaysSlip); }
    float ForwardStiffness() const { return _groundStiffness * _currentForwardStiffness; }
    float SidewaysStiffness() const { return _groundStiffness * _currentSidewaysStiffness; }
    const engine::WheelHit& GetHit() const { return hit; }
    const SurfaceConfig* CurrentSurfaceConfig() const { return _currentSurfaceConfig; }
    void SetCurrentSurfaceConfig(const SurfaceConfig* config);
    bool Detached() const { return _detached; }
    /// Motor torque the collider has this step (newton metres).
    float MotorTorque() const;
    /// The brake torque ramped towards the target (the rolling drag not counted).
    float BrakeTorque() const;
    float BrakeTarget() const { return _currentBrakeTorque; }
    float SteerAngle() const;

    /// The engine's wheel collider on this object.
    engine::WheelCollider* WheelCollider() const { return collider_.Get(); }
    VehicleController* Vehicle() const { return vehicle; }

    void SetMotorTorque(float motorTorque, bool forceSetTorque = false);
    void SetSteerAngle(float angle);
    void SetHandBrake(bool on);
    void SetBrakeTorque(float factor);
    void SetBrakeTarget(float torque) { _currentBrakeTorque = torque; }
    void SwitchStiffness(bool state);
    void SetCurrentStiffness(float forward, float sideways);
    /// Applies a tuning record to the collider; null restores the one taken on creation.
    void ChangeSettings(const Skarvel::WheelColliderSettings* settings);

    void SetDamage(float damage) override;
    void DoDeath() override;
    void Restore() override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void KeepSubsteps();
    float SuspensionPosition(glm::vec3 local) const;
    void OnVehicleResetAction();
    void ClearContact();

    VehicleController* vehicle = nullptr;
    engine::Handle<engine::WheelCollider> collider_;
    engine::physics::BodyId substepsBody_;
    engine::WheelHit hit;
    float currentRotateAngle = 0.0f;
    const SurfaceConfig* _currentSurfaceConfig = nullptr;
    engine::Handle<engine::Rigidbody> _viewRigidBody;
    Skarvel::WheelColliderSettings _initialSettings;
    glm::vec3 _localPosition{0.0f};
    glm::quat _initialRotation{1, 0, 0, 0}, _customizeSettingsRotation{1, 0, 0, 0};
    float _currentBrakeTorque = 0.0f;
    float _brakeRamp = 0.0f;  // the brake torque as ramped towards the target
    float _groundStiffness = 1.0f;
    float _currentForwardStiffness = 1.0f, _currentSidewaysStiffness = 1.0f;
    float _initialRadius = 0.0f;
    bool _detached = false;
    bool _grounded = false;
    engine::Connection _reset;
};

}  // namespace Tovr
