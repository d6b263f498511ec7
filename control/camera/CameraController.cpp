/*
 * Follows the vehicle in LateUpdate: the rig turns towards the heading, the yaw and pitch pivots
 * add the player's or the automatic angle, and the view point then shifts with speed. FixedUpdate
 * supplies the smoothed speed change for that shift. The shared _localCameraPos is the view's rest
 * position, written by a preset snap or by the SoftMove routine and read by ApplyGForceOffset,
 * which adds its offsets without letting them pile up. Begin waits for a vehicle and its control
 * before it connects the input and restores the stored preset.
 */
#include "control/camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control/camera/CameraDistanceRaycaster.h"
#include "control/hud/MobileUI.h"
#include "control/input/UserInput.h"
#include "driving/race/RaceController.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/audio/SoundSource.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/trailer/TrailerController.h"

namespace Tovr {
namespace {

constexpr float kStill = 0.1f;              // speed in the unit below which the view centres
constexpr float kMoving = 1.0f;             // metres per second
// As a length this is a hundredth of a millimetre. The rotation limit below is compared with a
// quaternion dot product, the cosine of half the angle, so it means about 0.16 degrees.
constexpr float kSettledDistance = 1e-10f;  // squared metres
constexpr float kSettledRotation = 0.999999f;
constexpr float kShakeReached = 1e-10f;

// Normalised interpolation the short way round, the fraction clamped to 0..1.
glm::quat Ease(glm::quat from, glm::quat to, float fraction) {
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative avoids going the long way round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::lerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

glm::quat Yaw(float degrees) {
    return engine::QuatFromEuler({0.0f, degrees, 0.0f});
}

glm::quat Pitch(float degrees) {
    return engine::QuatFromEuler({degrees, 0.0f, 0.0f});
}

}  // namespace

void CameraController::Fields(engine::FieldList& field) {
    InitializePlayer::Fields(field);
    field("CameraPresets", CameraPresets);
    field("HorizontalRotation", HorizontalRotation);
    field("VerticalRotation", VerticalRotation);
    field("CameraViewTransform", CameraViewTransform);
    field("CameraShakeTransform", CameraShakeTransform);
    field("ChangeCameraSpeed", ChangeCameraSpeed);
    field("DellayAfterMouseMove", DellayAfterMouseMove);
    field("_boostOffset", _boostOffset);
    field("_boostForwardTransitionTimeCoeff", _boostForwardTransitionTimeCoeff);
    field("_boostBackTransitionTimeCoeff", _boostBackTransitionTimeCoeff);
    field("SpeedWindSource", SpeedWindSource);
    field("WindSoundStartSpeed", WindSoundStartSpeed);
    field("WindSoundMaxSpeed", WindSoundMaxSpeed);
    field("WindSoundStartPitch", WindSoundStartPitch);
    field("WindSoundMaxPitch", WindSoundMaxPitch);
    field("_distanceRaycaster", _distanceRaycaster);
}

// Usable before a preset is chosen: index -1 is clamped to the first preset, and an empty list
// gives a default one. The reference points into CameraPresets, so it must not be kept across a
// change of that list.
const CameraPreset& CameraController::ActivePreset() const {
    static const CameraPreset none;
    if (CameraPresets.empty()) return none;
    return CameraPresets[size_t(std::clamp(_activePresetIndex, 0, int(CameraPresets.size()) - 1))];
}

void CameraController::Awake() {
    for (CameraPreset& preset : CameraPresets)
        preset.Init();
    _activePresetIndex = 0;
    UpdateActiveCamera(true);
}

bool CameraController::Initialize(VehicleController* vehicle) {
    // The callback holds a pointer to this camera, so it is taken off the previous car before the
    // binding changes and Car() may name another one.
    if (_trailerCar) _trailerCar->OnConnectTrailer = nullptr;
    _trailerCar = nullptr;
    const bool bound = BaseInitialize(vehicle);
    if (bound && Car()) {
        _trailerCar = Car();
        Car()->OnConnectTrailer = [this] { SoftMoveCamera(); };
    }
    // The followed car never blocks the view of itself.
    if (bound && _distanceRaycaster) {
        _distanceRaycaster->SetIgnoredColliders(
            vehicle->GetObject().GetComponentsInChildren<engine::Collider>());
    }
    return IsInitialized();
}

// Computed once per frame and then served from the cache, so calls within a frame agree, and a
// preset switched after the first call moves the point from the next frame on. Without a vehicle
// or its body it returns the rig's own position, which leaves the rig where it is.
glm::vec3 CameraController::TargetPoint() {
    VehicleController* car = Vehicle();
    if (!car || !car->RB()) return GetTransform().Position();
    if (_currentFrame == engine::Time::frameCount) return _targetPoint;
    _currentFrame = engine::Time::frameCount;
    if (ActivePreset().IsFirstPerson && car->FirstPersonCameraPos) {
        _targetPoint = car->FirstPersonCameraPos->transform.Position();
    } else {
        _targetPoint = car->GetTransform().TransformPoint(car->Bounds.center);
    }
    return _targetPoint;
}

// Adds the hitched trailer's size, so presets that place the view by size can allow for the whole
// combination. This is why hitching calls SoftMoveCamera.
float CameraController::CarSize() const {
    if (!Vehicle()) return 0.0f;
    float size = Vehicle()->Size;
    if (Car() && Car()->ConnectedTrailer()) size += Car()->ConnectedTrailer()->Size;
    return size;
}

// With fast false this just makes the chosen index valid and leaves the movement to SoftMove; with
// fast true it also snaps the pivots and the view point.
void CameraController::UpdateActiveCamera(bool fast) {
    if (CameraPresets.empty()) return;
    // A stored choice beyond the list (the list got shorter) is the first preset.
    if (_activePresetIndex < 0 || _activePresetIndex >= int(CameraPresets.size())) {
        _activePresetIndex = 0;
    }
    const CameraPreset& preset = ActivePreset();
    // A vehicle without a cabin point cannot show a first person preset. SetNextCamera comes back
    // here through SoftMoveCamera, so unsuitable presets are passed over one after another; the
    // one it settles on is also stored as the player's choice, and the view glides there even if a
    // snap was asked for.
    if (preset.IsFirstPerson && Vehicle() && !Vehicle()->FirstPersonCameraPos) {
        SetNextCamera();
        return;
    }
    if (!fast) return;
    if (preset.EnableRotation) {
        _targetHorizontalRotation = 0.0f;
        if (HorizontalRotation) HorizontalRotation->transform.localRotation = glm::quat(1, 0, 0, 0);
        _targetVerticalRotation = 0.0f;
        if (VerticalRotation) VerticalRotation->transform.localRotation = glm::quat(1, 0, 0, 0);
    }
    if (!CameraViewTransform) return;
    engine::Transform& view = CameraViewTransform->transform;
    if (preset.IsFirstPerson) {
        view.localPosition = glm::vec3(0.0f);
        view.localRotation = glm::quat(1, 0, 0, 0);
        _localCameraPos = glm::vec3(0.0f);
        return;
    }
    // A record for the current car overrides the preset's position, while the rotation still comes
    // from the preset and the size.
    const auto* record = CarDataNew::CarStorageNew::Instance().CurrentCarData();
    view.localPosition = record ? record->Camera.StartPosition : preset.GetLocalPosition(CarSize());
    view.localRotation = preset.GetLocalRotation(CarSize());
    _localCameraPos = view.localPosition;
}

void CameraController::SetNextCamera() {
    if (CameraPresets.empty()) return;
    _activePresetIndex = (_activePresetIndex + 1) % int(CameraPresets.size());
    // First person shifts the yaw pivot sideways when looking back, and third person never writes
    // that position, so a shift left here would stay in the next view.
    _limitedHorizontalRotation = 0.0f;
    if (HorizontalRotation) HorizontalRotation->transform.localPosition = glm::vec3(0.0f);
    engine::PlayerPrefs::SetInt(kCameraIndexKey + std::to_string(_playerIndex), _activePresetIndex);
    SoftMoveCamera();
    if (_distanceRaycaster) _distanceRaycaster->Reinit();
}

void CameraController::SoftMoveCamera() {
    UpdateActiveCamera(false);
    // Two routines running at once would both write the view point and pull it towards different
    // presets.
    if (_softCameraMovement) StopRoutine(_softCameraMovement);
    _softCameraMovement = StartRoutine(SoftMove());
}

engine::Routine CameraController::SoftMove() {
    if (!CameraViewTransform) co_return;
    const CameraPreset& preset = ActivePreset();
    const glm::vec3 targetPosition = preset.GetLocalPosition(CarSize());
    const glm::quat targetRotation = preset.GetLocalRotation(CarSize());
    // The pose is kept in local copies because ApplyGForceOffset adds its offset to the transform
    // in each pass; reading the transform back would feed that offset into the easing.
    glm::vec3 position = CameraViewTransform->transform.localPosition;
    glm::quat rotation = CameraViewTransform->transform.localRotation;
    while (true) {
        const glm::vec3 gap = position - targetPosition;
        if (glm::dot(gap, gap) < kSettledDistance &&
            std::abs(glm::dot(rotation, targetRotation)) > kSettledRotation) {
            break;
        }
        // At 60 frames per second and the default speed of 5, k is about 0.083, so each frame
        // closes some 8 percent of the remaining gap. The clamp stops a long frame from
        // overshooting.
        const float k = engine::Time::deltaTime * ChangeCameraSpeed;
        position = glm::mix(position, targetPosition, std::clamp(k, 0.0f, 1.0f));
        rotation = Ease(rotation, targetRotation, k);
        // Checked again in each pass, since the view object may have gone while the routine waited
        // for the end of the frame.
        if (!CameraViewTransform) co_return;
        CameraViewTransform->transform.localPosition = position;
        CameraViewTransform->transform.localRotation = rotation;
        // The rest position has to be updated before the offset is applied, because the offset is
        // measured from it.
        _localCameraPos = position;
        ApplyGForceOffset(engine::Time::deltaTime);
        co_await engine::EndOfFrame{};
    }
    _softCameraMovement = {};
}

void CameraController::Start() {
    StartRoutine(Begin());
}

engine::Routine CameraController::Begin() {
    if (TargetVehicle && !IsInitialized()) Initialize(TargetVehicle.Get());
    co_await engine::Until{[this] { return Vehicle() != nullptr; }};
    GetTransform().SetPosition(TargetPoint());
    _targetHorizontalRotation = 0.0f;
    if (HorizontalRotation) HorizontalRotation->transform.SetRotation(glm::quat(1, 0, 0, 0));
    if (VerticalRotation) VerticalRotation->transform.localRotation = glm::quat(1, 0, 0, 0);
    GetTransform().SetRotation(Vehicle()->GetTransform().Rotation());
    Vehicle()->Events().onReset.Subscribe(*this, [this] { OnResetCar(); });
    Race::RaceController::Events().onPrepare.Subscribe(
        *this, [this](Race::RaceController&) { OnRacePrepare(); });
    // Connect looks for the player's input in CarControl, so it must not run before the car has
    // one. A vehicle that is not a car passes at once.
    co_await engine::Until{[this] { return !Car() || Car()->CarControl != nullptr; }};
    Connect();
    const int stored =
        engine::PlayerPrefs::GetInt(kCameraIndexKey + std::to_string(_playerIndex), 0);
    // The stored number is taken unchecked, as UpdateActiveCamera replaces one outside the list
    // with 0.
    _activePresetIndex = stored;
    UpdateActiveCamera(true);
}

void CameraController::Connect() {
    // The cast gives null when something other than a player's input drives the car; the view
    // button of the mobile interface still works then.
    _userControl = Car() ? dynamic_cast<UserInput*>(Car()->CarControl) : nullptr;
    if (_userControl) {
        _userControlObject = &_userControl->GetObject();
        _userControl->OnChangeViewAction.Subscribe(*this, [this] { SetNextCamera(); });
        // _userControl is a raw pointer that Rotate reads, so it has to be cleared when the input
        // goes away.
        _userControl->OnDestroyAction.Subscribe(*this, [this] { _userControl = nullptr; });
    }
    if (MobileUI* ui = MobileUI::Instance(); ui && ui->ChangeViewButton) {
        ui->ChangeViewButton->onClick.Subscribe(*this, [this] { SetNextCamera(); });
    }
}

// Jumps to the car at its new place. The angles snap back too, unless the player's dragged view is
// still being held.
void CameraController::OnResetCar() {
    GetTransform().SetPosition(TargetPoint());
    if (ActivePreset().EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

void CameraController::OnRacePrepare() {
    // Shares the timer of a dragged view, so CameraWasRotatedManually also reports true during
    // this second.
    _timerAfterMouseMove = 1.0f;  // the automatic turning waits a second
    UpdateActiveCamera(true);
}

void CameraController::OnDestroy() {
    // The car can outlive the camera, and its callback would then use a destroyed object.
    if (_trailerCar) _trailerCar->OnConnectTrailer = nullptr;
}

void CameraController::FixedUpdate() {
    if (!Vehicle()) return;
    const float s = Vehicle()->CurrentSpeed;
    const float fraction =
        std::clamp(engine::Time::kFixedDeltaTime * ActivePreset().GForceLerp, 0.0f, 1.0f);
    // Smooths the speed gained or lost per physics step, not per second. With a step of 0.02 s and
    // a GForceLerp of 5 the fraction is 0.1, so a first loss of 0.2 moves the value from 0 to
    // -0.02.
    _smoothVelocityDelta += ((s - _prevVelocity) - _smoothVelocityDelta) * fraction;
    _prevVelocity = s;
}

void CameraController::LateUpdate() {
    if (!Vehicle() || CameraPresets.empty()) return;
    const float dt = engine::Time::deltaTime;
    Rotate(dt);
    GetTransform().SetPosition(TargetPoint());
    ApplyGForceOffset(dt);
    ApplyEffects(dt);
}

// Turns in two stages: the rig eases towards the car's heading, and the pivots then ease towards
// the target angles relative to it. The targets come from the player's drag, are held while the
// timer runs, and after that follow the car.
void CameraController::Rotate(float dt) {
    const CameraPreset& preset = ActivePreset();
    VehicleController& car = *Vehicle();
    const float ease = dt * preset.SetRotationSpeed;
    engine::Transform& self = GetTransform();
    if (preset.EnableRotation) {
        glm::vec2 delta{0.0f};
        if (_userControl) {
            delta = _userControl->ViewDelta;
            _manualRotation = _userControl->ManualCameraRotation;
        }
        if (_manualRotation) {
            // A drag continues from the held angles while the timer runs; after that it starts
            // from zero, dropping whatever angle the automatic turning had set.
            const bool held = _timerAfterMouseMove > 0.0f;
            _targetHorizontalRotation = (held ? _targetHorizontalRotation : 0.0f) + delta.x;
            _targetVerticalRotation = std::clamp((held ? _targetVerticalRotation : 0.0f) - delta.y,
                                                 preset.MinVerticalAngle, preset.MaxVerticalAngle);
            _timerAfterMouseMove = DellayAfterMouseMove;
        } else if (_timerAfterMouseMove > 0.0f) {
            _timerAfterMouseMove -= dt;
        } else {
            const float h = car.SpeedInHour();
            if (h <= kStill || !car.VehicleIsGrounded()) {
                _targetHorizontalRotation = 0.0f;
            } else if (Car() && Car()->CurrentGear() < 0) {
                // In reverse gear the view turns to the back. From a right-hand seat it turns the
                // other way round, and the first person limit further down cuts the half turn to
                // what the preset allows.
                const bool rightSeat = car.FirstPersonCameraPos &&
                                       car.FirstPersonCameraPos->transform.localPosition.x > 0.0f;
                _targetHorizontalRotation = preset.IsFirstPerson && rightSeat ? -180.0f : 180.0f;
            } else if (car.CurrentSpeed > kMoving) {
                const float a = car.VelocityAngle;
                // Up to 90 degrees of drift the view follows just the preset's share of the angle,
                // then blends until it follows fully at 180. With an angle of 120 and a multiplier
                // of 0.5, followed is 60, share is one third and the target is 80.
                const float share = std::clamp((std::abs(a) - 90.0f) / 90.0f, 0.0f, 1.0f);
                const float followed = a * preset.AdditionalRotationMultiplier;
                _targetHorizontalRotation = followed + (a - followed) * share;
            }
            _targetVerticalRotation = 0.0f;
        }
        if (preset.IsFirstPerson && car.FirstPersonCameraPos) {
            self.SetRotation(
                Ease(self.Rotation(), car.FirstPersonCameraPos->transform.Rotation(), ease));
        } else {
            const engine::Transform& body = car.GetTransform();
            glm::vec3 d;
            if (preset.OnlyYRotation) {
                d = body.Forward();
                // Dropping the height keeps the view level on slopes and when the car pitches.
                d.y = 0.0f;
            } else {
                // In the air the view follows the flight path, because the body may be tumbling.
                const bool flying = !car.VehicleIsGrounded() && car.CurrentSpeed > kMoving &&
                                    car.SpeedInHour() > kStill && car.RB();
                const glm::vec3 v = flying ? car.RB()->Velocity() : body.Forward();
                // Softens the vertical part: level or downward directions keep half of it, and a
                // steeper climb keeps more. For a unit direction with a height of 0.6 the factor
                // is 0.8, which leaves 0.48.
                const float k = std::clamp(glm::normalize(v).y, 0.0f, 1.0f);
                d = {v.x, v.y * (0.5f + 0.5f * k), v.z};
            }
            // A car pointing straight up or down leaves nothing once the height is dropped; the
            // rig then keeps its rotation, as a zero vector has no direction to look along.
            if (glm::dot(d, d) > 1e-8f) {
                self.SetRotation(
                    Ease(self.Rotation(), engine::LookRotation(glm::normalize(d)), ease));
            }
        }
    } else {
        _targetHorizontalRotation = _targetVerticalRotation = 0.0f;
        // With rotation switched off the rig settles to a fixed direction in the world, whichever
        // way the car turns.
        self.SetRotation(Ease(self.Rotation(), glm::quat(1, 0, 0, 0), ease));
    }

    if (HorizontalRotation) {
        engine::Transform& yaw = HorizontalRotation->transform;
        if (preset.IsFirstPerson) {
            const float limit = preset.LookingBackLimitAngle;
            // First person eases the angle as a number instead of a quaternion. Turns of 180 and
            // -180 are the same quaternion, so only the number keeps the side chosen for the seat
            // and makes the head swing round through the front.
            const float wanted = std::clamp(_targetHorizontalRotation, -limit, limit);
            _limitedHorizontalRotation +=
                (wanted - _limitedHorizontalRotation) * std::clamp(ease, 0.0f, 1.0f);
            yaw.localRotation = Yaw(_limitedHorizontalRotation);
            // The head leans sideways in proportion to the turn: with a limit of 120 and an offset
            // of 0.3, an angle of 60 shifts it by 0.15. A zero limit would divide by zero.
            yaw.localPosition = {
                limit > 0 ? preset.LookingBackXOffset * _limitedHorizontalRotation / limit : 0.0f,
                0.0f, 0.0f};
        } else {
            yaw.localRotation = Ease(yaw.localRotation, Yaw(_targetHorizontalRotation), ease);
        }
    }
    if (VerticalRotation) {
        engine::Transform& pitch = VerticalRotation->transform;
        pitch.localRotation = Ease(pitch.localRotation, Pitch(_targetVerticalRotation), ease);
    }
}

void CameraController::ApplyGForceOffset(float dt) {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableGForceOffset || !CameraViewTransform || !Vehicle()) return;
    const bool boost = Car() && Car()->InBoost;
    const float s = Vehicle()->CurrentSpeed * (boost ? _boostOffset : 1.0f);
    const glm::vec3 offset = preset.VelocityOffset();
    // Gaining speed gives a positive g, which moves the view back along z; braking gives a
    // negative one and moves it forward. A smoothed change of 0.1 with a multiplier of 2 puts the
    // view 0.2 further back.
    const float g = _smoothVelocityDelta > 0.0f
                        ? _smoothVelocityDelta * preset.AccelerationGForceMultiplier
                        : _smoothVelocityDelta * preset.BrakeGForceMultiplier;
    const glm::vec3 target = {s * offset.x + _localCameraPos.x, s * offset.y + _localCameraPos.y,
                              s * offset.z + _localCameraPos.z - g};
    // A change of boost would make the target jump, because _boostOffset scales the speed part at
    // once, so a transition blends over it. _boostBackTransition is true on entering boost: with
    // the default coefficients of 2 and 1, entry takes half a second and exit one second, outside
    // a soft move.
    if (boost != _prevBoostState) {
        _boostBackTransition = boost;
        _boostTransitionNow = true;
    }
    engine::Transform& view = CameraViewTransform->transform;
    if (!_boostTransitionNow) {
        view.localPosition = target;
    } else {
        _boostTransitionTimer += dt * (_boostBackTransition ? _boostBackTransitionTimeCoeff
                                                            : _boostForwardTransitionTimeCoeff);
        // Blends from where the view is now, with a growing fraction; at a timer of 1 it lands
        // exactly on the target, so the direct assignment can take over without a step.
        view.localPosition =
            glm::mix(view.localPosition, target, std::clamp(_boostTransitionTimer, 0.0f, 1.0f));
        if (_boostTransitionTimer >= 1.0f) {
            _boostTransitionNow = false;
            _boostTransitionTimer = 0.0f;
        }
    }
    _prevBoostState = boost;
}

void CameraController::ApplyEffects(float dt) {
    const float speed = Vehicle()->CurrentSpeed;
    if (SpeedWindSource) {
        const float span = WindSoundMaxSpeed - WindSoundStartSpeed;
        // With the default limits a speed of 60 gives f = 40 / 80 = 0.5, so the volume is 0.5 and
        // the pitch 0.95. Below the start speed a source that is already playing goes on at volume
        // 0.
        const float f =
            span == 0.0f ? 0.0f : std::clamp((speed - WindSoundStartSpeed) / span, 0.0f, 1.0f);
        if (f > 0.0f && !SpeedWindSource->IsPlaying()) SpeedWindSource->Play();
        SpeedWindSource->Volume = f;
        SpeedWindSource->Pitch =
            WindSoundStartPitch + f * (WindSoundMaxPitch - WindSoundStartPitch);
    }
    if (!CameraShakeTransform) return;
    engine::Transform& shake = CameraShakeTransform->transform;
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableShake) {
        // Clears what is left of an earlier shake, for instance after a switch from a preset that
        // had one.
        shake.localPosition = glm::vec3(0.0f);
        return;
    }
    const float span = preset.MaxSpeedForMaxShake - preset.MinSpeedForStartShake;
    // A preset whose two speeds leave no range shakes at full strength from its start speed.
    float k =
        span > 0.0f ? std::clamp((speed - preset.MinSpeedForStartShake) / span, 0.0f, 1.0f) : 1.0f;
    if (speed < preset.MinSpeedForStartShake) {
        _targetShakeCameraPos = glm::vec3(0.0f);
        // The strength would be 0 at this speed and freeze the view off centre; full strength lets
        // it glide back to the middle.
        k = 1.0f;
    } else {
        const glm::vec3 gap = shake.localPosition - _targetShakeCameraPos;
        // A new random point is drawn after the last one is reached, so the view travels between
        // points instead of jumping. The strength k scales both the radius and the pace: at 0.5
        // the points lie within half the radius and are approached at half the shake speed.
        if (glm::dot(gap, gap) < kShakeReached) {
            _targetShakeCameraPos = {
                k * engine::Random::Range(-preset.ShakeCameraRadius.x, preset.ShakeCameraRadius.x),
                k * engine::Random::Range(-preset.ShakeCameraRadius.y, preset.ShakeCameraRadius.y),
                0.0f};
        }
    }
    shake.localPosition =
        engine::MoveTowards(shake.localPosition, _targetShakeCameraPos, k * preset.ShakeSpeed * dt);
}

}  // namespace Tovr
