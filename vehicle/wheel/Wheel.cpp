#include "vehicle/wheel/Wheel.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/physics/PhysicsBody.h"
#include "vehicle/physics/PhysicsScene.h"

namespace Tovr {
namespace {

namespace ph = engine::physics;

constexpr float kSubstepSpeed = 40.0f;  // metres per second
constexpr int kSubstepsBelow = 13, kSubstepsAbove = 8;
constexpr float kCoolingPerSecond = 0.1f;
constexpr float kBrakeRampPerSecond = 2.0f;
constexpr float kLooseForward = 1.0f, kLooseSideways = 0.5f;

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void Wheel::Fields(engine::FieldList& field) {
    MoveableDO::Fields(field);
    field("SteerPercent", SteerPercent);
    field("DriveWheel", DriveWheel);
    field("MaxBrakeTorque", MaxBrakeTorque);
    field("HandBrakeWheel", HandBrakeWheel);
    field("WheelView", WheelView);
    field("WheelHub", WheelHub);
    field("MaxVisualDamageAngle", MaxVisualDamageAngle);
    field("AntiRollBar", AntiRollBar);
    field("AntiRollWheel", AntiRollWheel);
    field("MaxSuspensionWheelAngle", MaxSuspensionWheelAngle);
    field("DependentSuspension", DependentSuspension);
    field("forwardStiffness", forwardStiffness);
    field("sidewaysStiffness", sidewaysStiffness);
    field("Collider", Collider);
}

void Wheel::Awake() {
    MoveableDO::Awake();
    vehicle = GetObject().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        engine::LogError("[Wheel] Parents without CarController");
        GetWorld().Destroy(this);
        return;
    }
    LocalPositionOnAwake = GetTransform().localPosition;
    _currentForwardStiffness = forwardStiffness;
    _currentSidewaysStiffness = sidewaysStiffness;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
    _initialRotation = GetTransform().localRotation;
    _initialRadius = Collider.Radius;
    SuspensionPos = PrevSuspensionPos = 1.0f - Collider.SuspensionSpring.TargetPosition();
}

void Wheel::Start() {
    if (WheelView) _customizeSettingsRotation = WheelView->transform.localRotation;
    EnsureCollider();
}

void Wheel::OnDestroy() {
    if (vehicle && vehicle->IsAlive()) vehicle->Events().onReset.Unsubscribe(_reset);
    if (body_ && body_->IsValid()) body_->PhysicsWorld()->RemoveWheel(id_);
}

// The body may come to life after this component, so the collider is made on first need.
bool Wheel::EnsureCollider() {
    if (WheelCollider()) return true;
    if (!vehicle) return false;
    auto* body = vehicle->GetObject().GetComponent<PhysicsBody>();
    if (!body || !body->IsValid()) return false;
    body_ = body;
    ph::WheelSettings s;
    const auto& vehicleTransform = vehicle->GetTransform();
    s.center =
        vehicleTransform.InverseTransformPoint(GetTransform().TransformPoint(Collider.Center));
    s.radius = Collider.Radius;
    s.mass = Collider.Mass;
    s.dampingRate = Collider.WheelDampingRate;
    s.suspensionDistance = Collider.SuspensionDistance;
    s.forceAppPointDistance = Collider.ForceAppPointDistance;
    s.spring = {Collider.SuspensionSpring.Spring(), Collider.SuspensionSpring.Damper(),
                Collider.SuspensionSpring.TargetPosition()};
    s.forwardFriction = ToCurve(Collider.ForwardFriction);
    s.sidewaysFriction = ToCurve(Collider.SidewaysFriction);
    id_ = body->PhysicsWorld()->AddWheel(body->Id(), s);
    body->PhysicsWorld()->ConfigureWheelSubsteps(body->Id(), kSubstepSpeed, kSubstepsBelow,
                                                 kSubstepsAbove);
    _initialSettings = SnapshotOf(s);
    _reset = vehicle->Events().onReset.Subscribe(*this, [this] { OnVehicleResetAction(); });
    return WheelCollider() != nullptr;
}

ph::WheelCollider* Wheel::WheelCollider() {
    return body_ && body_->IsValid() ? body_->PhysicsWorld()->Wheel(id_) : nullptr;
}

const ph::WheelCollider* Wheel::WheelCollider() const {
    return body_ && body_->IsValid() ? body_->PhysicsWorld()->Wheel(id_) : nullptr;
}

bool Wheel::IsSteeringWheel() const {
    return std::fabs(SteerPercent) > 1e-6f;
}

bool Wheel::IsGrounded() const {
    return !IsDead() && _grounded;
}

float Wheel::RPM() const {
    auto* c = WheelCollider();
    return c ? Finite(c->Rpm()) : 0.0f;
}

float Wheel::Radius() const {
    auto* c = WheelCollider();
    return c ? c->settings.radius : Collider.Radius;
}

float Wheel::MotorTorque() const {
    auto* c = WheelCollider();
    return c ? c->motorTorque : 0.0f;
}

float Wheel::BrakeTorque() const {
    auto* c = WheelCollider();
    return c ? c->brakeTorque : 0.0f;
}

float Wheel::SteerAngle() const {
    auto* c = WheelCollider();
    return c ? c->steerAngle : 0.0f;
}

bool Wheel::HasForwardSlip() const {
    auto* c = WheelCollider();
    return c && CurrentForwardSlip > c->settings.forwardFriction.asymptoteSlip;
}

bool Wheel::HasSideSlip() const {
    auto* c = WheelCollider();
    return c && CurrentSidewaysSlip > c->settings.sidewaysFriction.asymptoteSlip;
}

void Wheel::SetCurrentSurfaceConfig(const SurfaceConfig* config) {
    if (config == _currentSurfaceConfig) return;
    _currentSurfaceConfig = config;
    if (config) _groundStiffness = config->Stiffness;
}

float Wheel::SuspensionPosition(glm::vec3 local) const {
    const float top = Collider.Center.y;
    const float bottom = top - Collider.SuspensionDistance;
    if (top == bottom) return 0.0f;
    return engine::Clamp01((local.y - bottom) / (top - bottom));
}

void Wheel::ClearContact() {
    CurrentForwardSlip = CurrentSidewaysSlip = 0.0f;
    ForwardSlipNormalized = SidewaysSlipNormalized = SlipNormalized = 0.0f;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
    SuspensionPos = PrevSuspensionPos = SuspensionPosDiff = 0.0f;
    _grounded = false;
}

void Wheel::FixedUpdate() {
    if (!EnsureCollider()) return;
    auto* collider = WheelCollider();
    auto* world = body_->PhysicsWorld();
    const ph::Pose pose = world->WheelPose(id_);
    Position = pose.position;
    Rotation = pose.rotation;
    _localPosition = GetTransform().InverseTransformPoint(Position);

    float slipping = 0.0f;
    if (collider->GetGroundHit(hit)) {
        _grounded = true;
        CurrentForwardSlip = (CurrentForwardSlip + std::fabs(Finite(hit.forwardSlip))) * 0.5f;
        CurrentSidewaysSlip = (CurrentSidewaysSlip + std::fabs(Finite(hit.sidewaysSlip))) * 0.5f;
        HitPoint = hit.point;
        const auto& s = collider->settings;
        ForwardSlipNormalized = s.forwardFriction.extremumSlip > 0
                                    ? CurrentForwardSlip / s.forwardFriction.extremumSlip
                                    : 0;
        SidewaysSlipNormalized = s.sidewaysFriction.extremumSlip > 0
                                     ? CurrentSidewaysSlip / s.sidewaysFriction.extremumSlip
                                     : 0;
        SlipNormalized = glm::max(ForwardSlipNormalized, SidewaysSlipNormalized);
        const int layer = world->IsValid(hit.collider) ? world->Layer(hit.collider) : 0;
        auto* detector = SurfaceDetector::Instance();
        SetCurrentSurfaceConfig(detector ? detector->GetConfig(layer) : SurfaceDetector::Default());
        slipping = HasForwardSlip() || HasSideSlip() ? 1.0f : 0.0f;
        PrevSuspensionPos = SuspensionPos;
        SuspensionPos = SuspensionPosition(_localPosition);
        SuspensionPosDiff = SuspensionPos - PrevSuspensionPos;
    } else {
        ClearContact();
    }
    const float dt = engine::Time::kFixedDeltaTime;
    WheelTemperature = engine::MoveTowards(WheelTemperature, slipping, kCoolingPerSecond * dt);

    collider->settings.forwardFriction.stiffness = _groundStiffness * _currentForwardStiffness;
    collider->settings.sidewaysFriction.stiffness =
        _groundStiffness * _currentSidewaysStiffness *
        (0.3f + 0.7f * glm::clamp(2.0f - ForwardSlipNormalized, 0.0f, 1.0f));

    if (_currentBrakeTorque > collider->brakeTorque)
        collider->brakeTorque += (_currentBrakeTorque - collider->brakeTorque) *
                                 engine::Clamp01(kBrakeRampPerSecond * dt);
    else
        collider->brakeTorque = _currentBrakeTorque;

    if (IsGrounded() && AntiRollWheel && AntiRollBar != 0.0f) {
        const float force =
            (SuspensionPos - AntiRollWheel->SuspensionPos) * AntiRollBar * 3.0f * body_->BodyMass();
        body_->AddForceAtPosition(GetTransform().Up() * force, GetTransform().Position());
    }
}

void Wheel::LateUpdate() {
    if (!vehicle || !WheelView || !WheelCollider() || !vehicle->VehicleIsVisible()) return;
    auto* collider = WheelCollider();
    const ph::Pose pose = body_->PhysicsWorld()->WheelPose(id_);
    _localPosition = GetTransform().InverseTransformPoint(pose.position);
    auto& view = WheelView->transform;
    const glm::vec3 before = view.localPosition;
    view.localPosition.y += (_localPosition.y - view.localPosition.y) * 0.3f;
    currentRotateAngle =
        std::fmod(currentRotateAngle + collider->Rpm() * engine::Time::deltaTime * 6.28f, 360.0f);
    if (!std::isfinite(currentRotateAngle)) currentRotateAngle = 0.0f;

    float camber;
    if (!DependentSuspension || !AntiRollWheel) {
        camber = (SuspensionPos - 0.5f) * MaxSuspensionWheelAngle;
        if (GetTransform().localPosition.x < 0.0f) camber = -camber;
    } else if (GetTransform().localPosition.x < AntiRollWheel->GetTransform().localPosition.x) {
        camber = MaxSuspensionWheelAngle * (AntiRollWheel->SuspensionPos - SuspensionPos) * 0.5f;
    } else {
        camber = MaxSuspensionWheelAngle * (SuspensionPos - AntiRollWheel->SuspensionPos) * 0.5f;
    }
    const glm::quat steerCamber = glm::angleAxis(glm::radians(collider->steerAngle), engine::kUp) *
                                  glm::angleAxis(glm::radians(camber), engine::kForward);
    const glm::quat posed = steerCamber * _customizeSettingsRotation;
    view.localRotation = posed * glm::angleAxis(glm::radians(currentRotateAngle), engine::kRight);
    if (WheelHub) {
        auto& hub = WheelHub->transform;
        hub.localPosition = {before.x + (_localPosition.x - before.x) * 0.3f, view.localPosition.y,
                             before.z + (_localPosition.z - before.z) * 0.3f};
        hub.localRotation = posed;
    }
}

void Wheel::OnVehicleResetAction() {
    CurrentForwardSlip = CurrentSidewaysSlip = SlipNormalized = 0.0f;
    SetCurrentSurfaceConfig(SurfaceDetector::Default());
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTorque) {
    auto* c = WheelCollider();
    if (c && (DriveWheel || forceSetTorque)) c->motorTorque = Finite(motorTorque);
}

void Wheel::SetSteerAngle(float angle) {
    auto* c = WheelCollider();
    if (c && IsSteeringWheel()) c->steerAngle = Finite(SteerPercent * angle);
}

void Wheel::SetHandBrake(bool on) {
    _currentBrakeTorque = on && HandBrakeWheel ? MaxBrakeTorque : 0;
}

void Wheel::SetBrakeTorque(float factor) {
    _currentBrakeTorque = MaxBrakeTorque * Finite(factor);
}

void Wheel::SwitchStiffness(bool state) {
    _currentForwardStiffness = state ? forwardStiffness : kLooseForward;
    _currentSidewaysStiffness = state ? sidewaysStiffness : kLooseSideways;
}

void Wheel::SetCurrentStiffness(float forward, float sideways) {
    _currentForwardStiffness = forward;
    _currentSidewaysStiffness = sideways;
}

void Wheel::ChangeSettings(const Skarvel::WheelColliderSettings* settings) {
    auto* c = WheelCollider();
    if (!c) return;
    const glm::vec3 center = c->settings.center;
    Apply(settings ? *settings : _initialSettings, c->settings);
    // A shared tuning record knows no wheel's place: keep our own mount point.
    if (settings) c->settings.center = center;
}

void Wheel::SetDamage(float damage) {
    const float d = GetClampedDamage(damage);
    MoveableDO::SetDamage(d);
    if (!WheelView || InitHealth <= 0.0f) return;
    const float wobble = MaxVisualDamageAngle * d / InitHealth;
    for (auto* child : WheelView->Children())
        child->transform.localRotation =
            glm::angleAxis(glm::radians(wobble), engine::kUp) * child->transform.localRotation;
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    hit = {};
    CurrentForwardSlip = CurrentSidewaysSlip = 0.0f;
    ForwardSlipNormalized = SidewaysSlipNormalized = SlipNormalized = 0.0f;
    _grounded = false;
    SetEnabled(false);
    if (auto* c = WheelCollider()) {
        c->settings.radius = 0.0f;
        c->motorTorque = 0.0f;
        c->brakeTorque = 0.0f;
    }
    if (!WheelView || !PhysicsScene::Current()) {
        _detached = true;
        return;
    }
    auto& view = *WheelView;
    const glm::vec3 velocity =
        body_ ? body_->VelocityAtPoint(view.transform.Position()) : glm::vec3(0);
    view.SetParent(nullptr, true);
    view.layer = engine::Layers::NameToLayer("CarParts");
    auto& world = GetWorld();
    world.BeginBatch();
    auto* loose = view.AddComponent<PhysicsBody>();
    loose->Type = PhysicsBody::Kind::Dynamic;
    loose->Mass = glm::max(Collider.Mass, 1.0f);
    const float r = glm::max(_initialRadius, 0.05f);
    loose->Boxes.push_back({glm::vec3(0.0f), glm::vec3(0.12f, r * 0.9f, r * 0.9f)});
    world.EndBatch();
    loose->SetVelocity(velocity);
    _viewRigidBody = loose;
    _detached = true;
}

void Wheel::Restore() {
    MoveableDO::Restore();
    if (_detached) {
        if (_viewRigidBody) GetWorld().Destroy(_viewRigidBody.Get());
        _viewRigidBody = nullptr;
        if (WheelView) {
            WheelView->SetParent(&GetObject(), false);
            WheelView->layer = GetObject().layer;
            WheelView->transform.localPosition = glm::vec3(0.0f);
        }
        if (auto* c = WheelCollider()) c->settings.radius = _initialRadius;
        SetEnabled(true);
        _detached = false;
    }
    if (WheelView)
        for (auto* child : WheelView->Children())
            child->transform.localRotation = _initialRotation;
}

}  // namespace Tovr
