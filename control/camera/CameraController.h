#pragma once
// The chase camera of the player rig. After each frame it follows the car,
// turns a chain of pivots so the view looks along the car's heading or its
// drift, lets the player turn the view by dragging, and offers presets (third
// person by car size, first person in the cabin) that the player cycles and
// that are remembered. The view shifts with acceleration and boost, shakes
// at speed and plays a wind sound that grows with speed.

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "control/camera/CameraPreset.h"
#include "control/rig/InitializePlayer.h"
#include "engine/core/Routine.h"

namespace engine {
class SoundSource;
}

namespace Tovr {

class CameraDistanceRaycaster;
class UserInput;

class CameraController : public InitializePlayer {
public:
    std::vector<CameraPreset> CameraPresets;
    engine::Handle<engine::Object> HorizontalRotation;   // yaw pivot
    engine::Handle<engine::Object> VerticalRotation;     // pitch pivot
    engine::Handle<engine::Object> CameraViewTransform;  // view point
    engine::Handle<engine::Object> CameraShakeTransform;
    float ChangeCameraSpeed = 5.0f;     // per second
    float DellayAfterMouseMove = 5.0f;  // seconds a dragged view is held
    float _boostOffset = 1.2f;
    float _boostForwardTransitionTimeCoeff = 1.0f;
    float _boostBackTransitionTimeCoeff = 2.0f;
    engine::Handle<engine::SoundSource> SpeedWindSource;
    float WindSoundStartSpeed = 20.0f;  // metres per second
    float WindSoundMaxSpeed = 100.0f;
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;
    engine::Handle<CameraDistanceRaycaster> _distanceRaycaster;

    void Fields(engine::FieldList& field) override;

    bool Initialize(VehicleController* vehicle) override;

    const CameraPreset& ActivePreset() const;
    int ActivePresetIndex() const { return _activePresetIndex; }
    glm::vec3 TargetPoint();
    bool CameraWasRotatedManually() const { return _timerAfterMouseMove > 0.0f; }
    float YawTarget() const { return _targetHorizontalRotation; }
    float PitchTarget() const { return _targetVerticalRotation; }

    void UpdateActiveCamera(bool fastCameraRotation);
    void SetNextCamera();
    void SoftMoveCamera();
    void OnResetCar();
    void OnRacePrepare();

    /// The preference key of the chosen preset.
    static constexpr const char* kCameraIndexKey = "CameraIndex";

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    engine::Routine SoftMove();
    void Rotate(float dt);
    void ApplyGForceOffset(float dt);
    void ApplyEffects(float dt);
    float CarSize() const;
    void Connect();

    UserInput* _userControl = nullptr;
    engine::Handle<engine::Object> _userControlObject;
    engine::RoutineId _softCameraMovement{};
    glm::vec3 _targetPoint{0.0f};
    glm::vec3 _localCameraPos{0.0f};
    glm::vec3 _targetShakeCameraPos{0.0f};
    float _timerAfterMouseMove = 0.0f;
    float _targetHorizontalRotation = 0.0f;
    float _limitedHorizontalRotation = 0.0f;
    float _targetVerticalRotation = 0.0f;
    float _smoothVelocityDelta = 0.0f;
    float _prevVelocity = 0.0f;
    float _boostTransitionTimer = 0.0f;
    int _activePresetIndex = -1;
    int64_t _currentFrame = -1;
    int _playerIndex = 0;
    bool _manualRotation = false;
    bool _prevBoostState = false;
    bool _boostTransitionNow = false;
    bool _boostBackTransition = false;
    engine::Handle<CarController> _trailerCar;  // the car whose trailer hitch calls back
};

}  // namespace Tovr
