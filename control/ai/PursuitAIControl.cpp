/*
 * Runs a chase in two states, waiting and pursuing. While waiting the car stands braked and
 * SightCheck looks for the target; once it sets _inPursuit nothing here clears it, and ForwardStep
 * steers for a point ahead of the target. The stuck recovery can take over whole steps, during
 * which neither runs.
 */
#include "control/ai/PursuitAIControl.h"

#include <algorithm>

#include "control/ai/DriverGeometry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kRayAhead = 0.1f;  // metres beyond the car's half size
}

void PursuitAIControl::Fields(engine::FieldList& field) {
    BaseAIControl::Fields(field);
    field("TargetRB", TargetRB);
}

// Tuning of another type falls back to the default pursuit values. The distance is squared once
// here so that SightCheck can compare without a square root.
void PursuitAIControl::Start() {
    BaseStart();
    auto* pursuit = dynamic_cast<GameBalance::PursuitAIConfigAsset*>(AIConfigAsset.get());
    PursuitAIConfig = pursuit ? pursuit->PursuitAIConfig : Tovr::PursuitAIConfig{};
    _visibilityAreaIgnoreObstacleSqr =
        PursuitAIConfig.VisibilityAreaIgnoreObstacle * PursuitAIConfig.VisibilityAreaIgnoreObstacle;
    if (_car) {
        const glm::vec3 size = _car->Bounds.extents * 2.0f;
        // Half the longest side plus the margin: a car 4.6 m long starts its ray 2.4 m out from
        // its position, whichever way the target lies.
        _startHitPointDistance = kRayAhead + std::max({size.x, size.y, size.z}) / 2.0f;
    }
}

void PursuitAIControl::FixedUpdate() {
    if (!_car) return;
    if (Recovery.Reverse) {
        Recovery.ReverseStep(*this);
        return;
    }
    // Driving comes before looking, so a target noticed in this step is chased from the next one.
    ForwardStep();
    SightCheck();
}

void PursuitAIControl::ForwardStep() {
    // A target that is gone leaves nothing to chase: the car waits braked.
    if (!_inPursuit || !TargetRB) {
        SetHandBrake(true);
        ClearPedals();
        return;
    }
    SetHandBrake(false);
    const engine::Transform& self = GetTransform();
    const float v = _car->CurrentSpeed;
    const glm::vec3 p = TargetRB->Position();
    const glm::vec3 w = TargetRB->Velocity();
    // The bracket is a lead time in seconds: a target at 20 m/s with a sum of 0.5 is aimed at 10 m
    // ahead of itself. A standing target is aimed at directly.
    _targetPoint = p + w * (OffsetToTargetPoint() + SpeedFactorToTargetPoint());
    _turnPredictionPoint = p + w * (OffsetTurnPrediction() + SpeedFactorToTurnPrediction());

    const float a = DriverGeometry::AngleTo(self, _turnPredictionPoint);
    // With speeds of 5 to 30 and a bend factor of 0.5 the wanted speed is 17.5.
    float t = std::clamp(MinSpeed() + DriverGeometry::BendFactor(a, LookAngleSppedFactor()) *
                                          (MaxSpeed() - MinSpeed()),
                         MinSpeed(), MaxSpeed());
    // The bend factor rises again beyond the look angle: at 90 degrees, a bearing of 180 gives 1
    // and so full speed. This line keeps the car slow while its aim point is behind it.
    if (self.InverseTransformPoint(_targetPoint).z < 0.0f) t = MinSpeed();
    SetVertical(DriverGeometry::PedalTowards(t, v));
    SetHorizontal(DriverGeometry::SteerTowards(DriverGeometry::AngleTo(self, _targetPoint),
                                               _car->Steer.MaxSteerAngle,
                                               SetSteerAngleMultiplayer()));
    // Runs last because it judges the pedal command just set.
    Recovery.AfterForwardStep(*this, Vertical());
}

void PursuitAIControl::SightCheck() {
    if (_inPursuit || !TargetRB) return;
    const glm::vec3 self = GetTransform().Position();
    const glm::vec3 toTarget = TargetRB->Position() - self;
    // Within this distance neither facing nor obstacles matter. It also catches a zero offset,
    // which normalize below could not turn into a direction.
    if (glm::dot(toTarget, toTarget) <= _visibilityAreaIgnoreObstacleSqr) {
        _inPursuit = true;
        return;
    }
    if (engine::Time::time - _lastHitTime < PursuitAIConfig.HitDellayTime) return;
    // The time is taken before the cast, so a miss also waits out the full delay.
    _lastHitTime = float(engine::Time::time);
    const glm::vec3 d = glm::normalize(toTarget);
    const glm::vec3 origin =
        self + d * _startHitPointDistance + glm::vec3(0, PursuitAIConfig.HitPointHeight, 0);
    engine::RaycastHit hit;
    // The ray must meet the target's body first, since anything in the mask that stands in between
    // is reported instead, and the target must be in the front half of the car's view.
    if (engine::Physics::Raycast(origin, d, PursuitAIConfig.VisibilityArea, hit,
                                 PursuitAIConfig.ObstacleHitMask, false) &&
        glm::dot(d, GetTransform().Forward()) > 0.0f && hit.rigidbody == TargetRB.Get()) {
        _inPursuit = true;
    }
}

}  // namespace Tovr
