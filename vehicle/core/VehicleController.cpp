/*
 * Awake finds the body, builds the helpers and measures the vehicle. Each physics step then
 * derives speed and slide angle before the overturn detector and the behaviour run, so both read
 * fresh values, while the ground state they see is still that of the step before. The take-off
 * point links ground changes with resets: SetGrounded measures jumps from it and ResetPosition
 * moves it. Contacts and ground changes go to the event hub unchecked, so Awake must come first.
 */
#include "vehicle/core/VehicleController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Rigidbody.h"
#include "engine/scene/render/MeshRenderer.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/reset/OverturnDetector.h"
#include "vehicle/reset/Resetter.h"
#include "vehicle/settings/B.h"
#include "vehicle/wheel/Wheel.h"

namespace Tovr {
namespace {

constexpr float kVisibilityCheckSeconds = 0.5f;
constexpr float kResetLiftMetres = 1.0f;

}  // namespace

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

void VehicleController::Fields(engine::FieldList& field) {
    field("DamageController", _damageController);
    field("VehicleName", VehicleName);
    field("Wheels", Wheels);
    field("COM", COM);
    field("BaseViews", BaseViews);
    field("FirstPersonCameraPos", FirstPersonCameraPos);
}

void VehicleController::Awake() {
    rb_ = GetObject().GetComponent<engine::Rigidbody>();
    if (!_damageController) _damageController = GetObject().GetComponent<VehicleDamageController>();
    if (COM) {
        _localCenterOfMass = GetTransform().InverseTransformPoint(COM->transform.Position());
        _hasCenterOfMass = true;
    }
    KeepCenterOfMass();
    events_ = std::make_unique<VehicleEvents>(this);
    resetter_ = std::make_unique<CommonResetter>(*this);
    overturn_ = std::make_unique<OverturnDetector>(*this);
    MeasureBounds();
    _jumpPos = GetTransform().Position();
}

// Bounds of the renderers as the vehicle stands unrotated.
void VehicleController::MeasureBounds() {
    auto& transform = GetTransform();
    // World boxes follow the world axes, so a turned vehicle would measure too large. The rotation
    // is taken off for the measurement and put back at the end.
    const glm::quat saved = transform.Rotation();
    transform.SetRotation(glm::quat(1, 0, 0, 0));
    const bool hadViews = !BaseViews.empty();
    glm::vec3 lo(0.0f), hi(0.0f);
    bool any = false;
    engine::MeshRenderer* largest = nullptr;
    float largestSize = -1.0f;
    for (auto* renderer : GetObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        auto box = renderer->WorldBounds();
        if (box.Empty()) continue;
        // The first box replaces the zero start values; merging with them would stretch the bounds
        // to the world origin.
        lo = any ? glm::min(lo, box.min) : box.min;
        hi = any ? glm::max(hi, box.max) : box.max;
        any = true;
        const glm::vec3 size = box.Size();
        const float squared = glm::dot(size, size);
        if (!hadViews && squared > largestSize) {
            largestSize = squared;
            largest = renderer;
        }
    }
    if (any) {
        // Converted while the vehicle is still unrotated, to match the boxes. Corners (-1, 0, -2)
        // and (1, 1.5, 2.5) give extents (1, 0.75, 2.25) and a Size of 4.5.
        Bounds.center = transform.InverseTransformPoint((lo + hi) * 0.5f);
        Bounds.extents = (hi - lo) * 0.5f;
        Size = glm::max(hi.x - lo.x, glm::max(hi.y - lo.y, hi.z - lo.z));
    }
    // Without assigned views, the renderer with the longest box diagonal stands in for the
    // visibility test.
    if (!hadViews && largest) BaseViews.push_back(largest);
    transform.SetRotation(saved);
}

void VehicleController::KeepCenterOfMass() {
    if (!rb_ || !_hasCenterOfMass) return;
    const glm::vec3 now = rb_->CenterOfMass();
    // Compares squared distances, so 1e-8 means a drift of 0.1 mm. Below that the body is left
    // alone, which lets this run in every step.
    if (glm::dot(now - _localCenterOfMass, now - _localCenterOfMass) > 1e-8f)
        rb_->SetCenterOfMass(_localCenterOfMass);
}

void VehicleController::SetLocalCenterOfMass(glm::vec3 local) {
    _localCenterOfMass = local;
    _hasCenterOfMass = true;
    KeepCenterOfMass();
}

void VehicleController::OnDestroy() {
    if (resetter_) resetter_->Teardown();
    if (overturn_) overturn_->Teardown();
    if (behaviour_) behaviour_->Teardown();
}

void VehicleController::SetResetter(std::unique_ptr<Resetter> resetter) {
    // Teardown comes while the old resetter still exists; the assignment below destroys it.
    if (resetter_) resetter_->Teardown();
    resetter_ = std::move(resetter);
}

void VehicleController::SetBehaviour(std::unique_ptr<IBehaviour> behaviour) {
    if (behaviour_) behaviour_->Teardown();
    behaviour_ = std::move(behaviour);
}

float VehicleController::SpeedInHour() const {
    return B::SpeedInUnit(CurrentSpeed);
}

int VehicleController::VehicleDirection() const {
    // Below 1 m/s the direction of travel is taken as none. At 5 m/s an angle of 30 gives 1 and
    // one of 170 gives -1.
    if (CurrentSpeed < 1.0f) return 0;
    return std::fabs(VelocityAngle) < 90.0f ? 1 : -1;
}

bool VehicleController::IsDriftNow() const {
    const float angle = std::fabs(VelocityAngle);
    // Angles of 90 degrees and more are excluded, so rolling backwards is no drift: 35 degrees can
    // count, 170 cannot.
    return angle > MIN_DRIFT_ANGLE && CurrentSpeed >= 1.0f && angle < 90.0f &&
           SpeedInHour() > MIN_DRIFT_VELOCITY && _isGrounded;
}

void VehicleController::FixedUpdate() {
    KeepCenterOfMass();
    PrevVelocityAngle = VelocityAngle;
    glm::vec3 velocity = rb_ ? rb_->Velocity() : glm::vec3(0.0f);
    // Speed is taken before the vertical part is dropped, so falling counts towards it: 3 m/s
    // ahead and 4 m/s down read as 5, with a slide angle of 0.
    CurrentSpeed = glm::length(velocity);
    if (!std::isfinite(CurrentSpeed)) CurrentSpeed = 0.0f;
    glm::vec3 heading = GetTransform().Forward();
    heading.y = 0.0f;
    velocity.y = 0.0f;
    VelocityAngle = 0.0f;
    // A vehicle pointing straight up or moving only vertically has no flat direction to compare,
    // so its angle stays 0.
    if (glm::length(heading) > 1e-5f && glm::length(velocity) > 1e-5f)
        VelocityAngle = engine::SignedAngle(heading, velocity, engine::kUp);
    if (overturn_) overturn_->Check();
    if (behaviour_) behaviour_->FixedStep();
    bool grounded = false;
    for (auto& wheel : Wheels)
        if (wheel && wheel->IsGrounded()) grounded = true;
    SetGrounded(grounded);
}

void VehicleController::SetGrounded(bool grounded) {
    // Only a change raises an event. The state starts as grounded, so a vehicle whose wheels touch
    // nothing in its first step raises a jump, and its landing is measured from there.
    if (grounded == _isGrounded) return;
    _isGrounded = grounded;
    const glm::vec3 here = GetTransform().Position();
    if (grounded) {
        events_->OnLanding(glm::distance(_jumpPos, here));
    } else {
        _jumpPos = here;
        events_->OnJump();
    }
}

bool VehicleController::VehicleIsVisible() {
    // The answer is reused for half a second. The far negative start time makes the first call
    // measure.
    if (engine::Time::time - _lastCheckVisibleTime <= kVisibilityCheckSeconds)
        return _vehicleIsVisible;
    // With no views to ask, the vehicle counts as visible.
    bool visible = BaseViews.empty();
    for (auto& view : BaseViews)
        if (view && view->IsVisible()) visible = true;
    _vehicleIsVisible = visible;
    _lastCheckVisibleTime = engine::Time::time;
    return visible;
}

void VehicleController::InitializeMe(const engine::Object& spawnPoint) {
    // ResetPosition adds the same metre back, so a spawn point at height 5 passes 4 and the
    // vehicle starts at 5.
    ResetPosition(spawnPoint.transform.Position() - glm::vec3(0.0f, kResetLiftMetres, 0.0f),
                  spawnPoint.transform.Rotation());
    IsMyCar = true;
}

void VehicleController::ResetOnCurrentPos() {
    ResetPosition(GetTransform().Position(), GetTransform().Rotation());
}

void VehicleController::ResetToRoad(glm::vec3 position, glm::quat rotation) {
    ResetPosition(position, rotation);
}

void VehicleController::ResetPosition(glm::vec3 position, glm::quat rotation) {
    // Pitch and roll are dropped so the vehicle lands upright; a yaw that is not finite becomes 0
    // and cannot spoil the pose.
    const float yaw = engine::EulerFromQuat(rotation).y;
    const glm::quat level = engine::QuatFromEuler({0.0f, std::isfinite(yaw) ? yaw : 0.0f, 0.0f});
    const glm::vec3 target = position + glm::vec3(0.0f, kResetLiftMetres, 0.0f);
    // A flight ends where the car is put down: the drop after a reset is no jump.
    _jumpPos = target;
    if (rb_) {
        rb_->SetVelocity(glm::vec3(0.0f));
        rb_->SetAngularVelocity(glm::vec3(0.0f));
        rb_->SetPose(target, level);
        // A body that had gone to sleep could otherwise stay hanging at the lifted height.
        rb_->WakeUp();
    } else {
        GetTransform().SetPositionAndRotation(target, level);
    }
}

void VehicleController::SwitchStiffness(bool state) {
    for (auto& wheel : Wheels)
        if (wheel) wheel->SwitchStiffness(state);
}

void VehicleController::OnCollisionEnter(const engine::Collision& collision) {
    events_->OnEnterCollision(collision);
}

void VehicleController::OnCollisionStay(const engine::Collision& collision) {
    events_->OnStayCollision(collision);
}

}  // namespace Tovr
