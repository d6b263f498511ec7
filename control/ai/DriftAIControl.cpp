/*
 * Drives a car along the route by steering at the midpoint of two route points ahead, both further
 * off the faster it goes. The angle to that midpoint sets the speed, which a car ahead and the
 * route's limit can only lower. Each physics step updates the tracker first, then either hands
 * over to the reverse recovery or drives forward. The forward ray comes last, so what it finds
 * counts from the next step.
 */
#include "control/ai/DriftAIControl.h"

#include <algorithm>
#include <cmath>

#include "control/ai/DriverGeometry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kRayAhead = 0.5f;         // metres beyond the car's half size
constexpr float kStraightSlide = 15.0f;   // degrees of slide below which the hand brake helps
constexpr float kHandBrakePedal = -0.1f;  // a brake command below this pulls it instead
constexpr float kNoHit = 3.4e38f;
}  // namespace

void DriftAIControl::Start() {
    if (!TrackerStart()) return;
    // A missing asset or one of another type gives null here, and the defaults are used.
    auto* drift = dynamic_cast<GameBalance::DriftAIConfigAsset*>(AIConfigAsset.get());
    DriftAIConfig = drift ? drift->DriftAIConfig : Tovr::DriftAIConfig{};
    if (_car) {
        const glm::vec3 size = _car->Bounds.extents * 2.0f;
        // Half the largest dimension puts the ray's start outside the car: extents of 1, 0.7 and
        // 2.2 give 2.7 metres.
        _startPointDistance = kRayAhead + std::max({size.x, size.y, size.z}) / 2.0f;
    }
}

void DriftAIControl::FixedUpdate() {
    if (!_car || !AIPath) return;
    if (Finished()) {
        SetHandBrake(true);
        ClearPedals();
        return;
    }
    TrackerStep();
    if (Recovery.Reverse) {
        Recovery.ReverseStep(*this);
        return;
    }
    const engine::Transform& self = GetTransform();
    const float v = _car->CurrentSpeed;
    _targetPoint = AIPath->GetRoutePoint(_progressDistance + OffsetToTargetPoint() +
                                         SpeedFactorToTargetPoint() * v);
    _turnPredictionPoint = AIPath->GetRoutePoint(_progressDistance + OffsetTurnPrediction() +
                                                 SpeedFactorToTurnPrediction() * v);
    _targetPointResult = (_targetPoint.Position + _turnPredictionPoint.Position) * 0.5f;

    const float a = DriverGeometry::AngleTo(self, _targetPointResult);
    float t = std::clamp(MinSpeed() + DriverGeometry::BendFactor(a, LookAngleSppedFactor()) *
                                          (MaxSpeed() - MinSpeed()),
                         MinSpeed(), MaxSpeed());
    if (_aheadRB) {
        const float u = glm::length(_aheadRB->Velocity());
        const float k =
            std::clamp(_distanceToAheadRB / DriftAIConfig.ObstacleHitDistance, 0.0f, 1.0f);
        // Blends from the other car's speed at no distance to the full target at
        // ObstacleHitDistance: with t 30 and u 10, half the distance gives 20. The min keeps a
        // faster car ahead from raising the target.
        t = std::min(t, u + (t - u) * k);
    }
    const float goal = std::min(t, SpeedLimit);
    // The command is the relative speed error: a goal of 20 gives -0.2 at 25 and full throttle at
    // 10 or below. Near standstill the division is avoided.
    const float g = v < 1e-3f ? (goal > 0.0f ? 1.0f : 0.0f) : goal / v - 1.0f;

    // Into a sharp bend before the car slides, the hand brake does the braking.
    // The slide is compared by its size, so left and right bends are alike.
    float h;
    if (std::abs(a) > LookAngleSppedFactor() && std::abs(_car->VelocityAngle) < kStraightSlide) {
        SetHandBrake(g < kHandBrakePedal);
        // The foot brake stays off here, so a g between -0.1 and 0 just coasts.
        h = std::clamp(g, 0.0f, 1.0f);
    } else {
        SetHandBrake(false);
        h = std::clamp(g, -1.0f, 1.0f);
    }
    SetVertical(h);
    SetHorizontal(
        DriverGeometry::SteerTowards(a, _car->Steer.MaxSteerAngle, SetSteerAngleMultiplayer()));
    Recovery.AfterForwardStep(*this, 1.0f);
    ForwardRay();
}

void DriftAIControl::ForwardRay() {
    // Between casts the last hit and its distance stay in use.
    if (engine::Time::time - _lastMainHitTime < DriftAIConfig.HitDellayTime) return;
    _lastMainHitTime = float(engine::Time::time);
    _aheadRB = nullptr;
    _distanceToAheadRB = kNoHit;
    const engine::Transform& self = GetTransform();
    const glm::vec3 velocity = _car->RB() ? _car->RB()->Velocity() : glm::vec3(0.0f);
    // A standing car has no direction of travel to normalize, so its nose direction stands in.
    const glm::vec3 heading =
        glm::length(velocity) > 1e-3f ? glm::normalize(velocity) : self.Forward();
    const glm::vec3 d = (self.Forward() + heading) * 0.5f;
    const glm::vec3 origin = self.TransformPoint(glm::vec3(0, DriftAIConfig.HitPointHeight, 0)) +
                             d * _startPointDistance;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, d, DriftAIConfig.ObstacleHitDistance, hit,
                                 DriftAIConfig.ObstacleHitMask, false) &&
        hit.rigidbody != _car->RB()) {
        _distanceToAheadRB = hit.distance;
        // A hit without a rigidbody leaves this null, so only bodies slow the car.
        _aheadRB = hit.rigidbody;
    }
}

}  // namespace Tovr
