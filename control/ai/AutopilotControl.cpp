#include "control/ai/AutopilotControl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "control/ai/DriverGeometry.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace Tovr {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();
constexpr float kSampleStep = 2.0f;     // metres between the route samples it places cars on
constexpr float kBehind = 8.0f;         // metres of route behind the progress point it samples
constexpr float kOffRoad = 14.0f;       // metres from the route beyond which a car is not on it
constexpr float kMinClosing = 3.0f;     // m/s, the slowest it reckons to close on a car at
constexpr float kPreferRoute = 0.4f;    // m/s given up per metre off the route
constexpr float kKeepSide = 0.2f;       // m/s given up per metre of change of plan
constexpr float kObstacleBrake = 3.0f;  // m/s over the safe speed that takes the full brake
constexpr float kStuckPedal = 0.1f;
constexpr float kStuckSpeed = 1.0f;    // metres per second
constexpr float kStandSpeed = 0.5f;    // a safe speed below this means wait
constexpr float kReversePedal = 0.8f;  // of the brake-reverse pedal when backing out
constexpr int kMaxCarsSeen = 256;
constexpr float kFarLeft = 0.8f;   // of the route's room to the left that it uses
constexpr float kFarRight = 0.5f;  // and to the right

glm::vec3 RightOf(glm::vec3 direction) {
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), direction);
    const float length = glm::length(right);
    return length > 1e-5f ? right / length : glm::vec3(0.0f);
}

struct Sample {
    float distance;  // along the route, from the progress point
    glm::vec3 position, direction, right;
};

}  // namespace

float AutopilotControl::SafeSpeed(const std::vector<Obstacle>& obstacles, const Move& move) {
    const auto [from, to, halfWidth, halfLength, nose, speed] = move;
    const float over = speed * std::fabs(to - from) / kSideRate;  // metres driven getting over
    const float tail = nose - 2.0f * halfLength;
    float safe = kUnbounded;
    for (const Obstacle& o : obstacles) {
        if (o.farEnd < tail) continue;  // behind
        const float gap = o.nearEnd - nose;
        // Where the car will be by the time it gets there: still on its way
        // over, or across.
        const float lo = (gap < over ? std::min(from, to) : to) - halfWidth - kSideMargin;
        const float hi = (gap < over ? std::max(from, to) : to) + halfWidth + kSideMargin;
        const float reach =
            std::clamp(std::max(gap, 0.0f) / std::max(speed, kMinClosing), 0.0f, kPredictSeconds);
        const float left = o.left + std::min(0.0f, o.across * reach);
        const float right = o.right + std::max(0.0f, o.across * reach);
        if (right < lo || left > hi) continue;
        if (gap <= 0.0f) return 0.0f;  // beside the car: no way through there
        float allowed;
        if (o.along >= 0.0f) {
            allowed = o.along + std::sqrt(2.0f * kBraking * std::max(0.0f, gap - kStandoff));
        } else {
            // Coming the other way: the two meet sooner than the gap says.
            const float meet = gap * speed / (speed - o.along);
            allowed = std::sqrt(2.0f * kBraking * std::max(0.0f, meet - kStandoff));
        }
        safe = std::min(safe, allowed);
    }
    return safe;
}

void AutopilotControl::FixedUpdate() {
    if (!_car || !AIPath) return;
    SetHandBrake(Finished());
    if (Finished()) {
        ClearPedals();
        return;
    }
    TrackerStep();
    const float v = _car->CurrentSpeed;
    if (_reverse) {
        SetAcceleration(0.0f);
        SetBrakeReverse(kReversePedal);
        SetHorizontal(_reverseSteer);
        _reverseTimer += engine::Time::kFixedDeltaTime;
        if (_reverseTimer >= kReverseSeconds) {
            _reverse = false;
            _reverseTimer = 0.0f;
            _lastReverseTime = float(engine::Time::time);
        }
        return;
    }
    // The bend ahead sets the speed, as it does for the race bots.
    const engine::Transform& self = GetTransform();
    const AIPath::RoutePoint turn = AIPath->GetRoutePoint(
        _progressDistance + SpeedFactorToTurnPrediction() * v + OffsetTurnPrediction());
    const float f = DriverGeometry::BendFactor(DriverGeometry::AngleTo(self, turn.Position),
                                               LookAngleSppedFactor());
    const float routeSpeed = std::min(
        SpeedLimit, std::clamp(MinSpeed() + f * (SpeedLimit - MinSpeed()), MinSpeed(), MaxSpeed()));

    See(std::max(kLookMin, v * kLookSeconds + v * v / (2.0f * kBraking)));
    ChooseSide(routeSpeed, v);
    Drive(routeSpeed, v);
}

void AutopilotControl::See(float reach) {
    _obstacles.clear();
    std::vector<Sample> samples;
    for (float d = -kBehind; d <= reach; d += kSampleStep) {
        const AIPath::RoutePoint p = AIPath->GetRoutePoint(_progressDistance + d);
        if (glm::length(p.Direction) < 0.5f) break;  // past an open route's end
        samples.push_back({d, p.Position, p.Direction, RightOf(p.Direction)});
    }
    if (samples.empty()) return;

    // Every car body near the route ahead, with the bounds of all its parts.
    static const unsigned kCars = engine::Layers::Mask({"Bot", "Traffic", "AutonomousVehicle"});
    const glm::vec3 middle = samples[samples.size() / 2].position;
    const float radius = (samples.back().distance - samples.front().distance) / 2 + kOffRoad;
    std::map<engine::Rigidbody*, std::pair<glm::vec3, glm::vec3>> bodies;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(middle, radius, kCars, kMaxCarsSeen)) {
        if (collider->IsTrigger) continue;
        engine::Rigidbody* body = collider->AttachedRigidbody();
        if (!body || body == _car->RB()) continue;
        glm::vec3 lo, hi;
        collider->Bounds(lo, hi);
        auto [it, fresh] = bodies.try_emplace(body, lo, hi);
        if (!fresh) {
            it->second.first = glm::min(it->second.first, lo);
            it->second.second = glm::max(it->second.second, hi);
        }
    }

    for (const auto& [body, box] : bodies) {
        const glm::vec3 centre = (box.first + box.second) * 0.5f;
        const Sample* near = nullptr;
        float nearest = kUnbounded;
        for (const Sample& s : samples) {
            const glm::vec2 d(centre.x - s.position.x, centre.z - s.position.z);
            if (const float q = glm::dot(d, d); q < nearest) nearest = q, near = &s;
        }
        if (!near || nearest > kOffRoad * kOffRoad) continue;
        Obstacle o{kUnbounded, -kUnbounded, kUnbounded, -kUnbounded, 0.0f, 0.0f};
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec3 c((corner & 1) ? box.second.x : box.first.x, centre.y,
                              (corner & 2) ? box.second.z : box.first.z);
            const float along = near->distance + glm::dot(c - near->position, near->direction);
            const float aside = glm::dot(c - near->position, near->right);
            o.nearEnd = std::min(o.nearEnd, along), o.farEnd = std::max(o.farEnd, along);
            o.left = std::min(o.left, aside), o.right = std::max(o.right, aside);
        }
        const glm::vec3 velocity = body->Velocity();
        o.along = glm::dot(velocity, near->direction);
        o.across = glm::dot(velocity, near->right);
        _obstacles.push_back(o);
    }
}

void AutopilotControl::ChooseSide(float routeSpeed, float speed) {
    const glm::vec3 car = GetTransform().Position();
    const glm::vec3 right = RightOf(_progressPoint.Direction);
    Move move;
    move.from = glm::dot(car - _progressPoint.Position, right);
    move.halfWidth = _car->Bounds.extents.x;
    move.halfLength = _car->Bounds.extents.z;
    move.nose = glm::dot(car - _progressPoint.Position, _progressPoint.Direction) + move.halfLength;
    move.speed = speed;
    const float left = _progressPoint.OvertakeZoneLeft,
                rightZone = _progressPoint.OvertakeZoneRight;

    float bestScore = -kUnbounded;
    // A race route keeps to the right half of the road: the way past is on
    // its left, toward the middle of the road; on its right the kerb is near.
    for (const float side : {-kFarLeft * left, -kFarLeft / 2 * left, 0.0f, kFarRight * rightZone}) {
        move.to = side;
        const float safe = SafeSpeed(_obstacles, move);
        const float score = std::min(routeSpeed, safe) - kPreferRoute * std::fabs(side) -
                            kKeepSide * std::fabs(side - _targetOffset);
        if (score > bestScore) bestScore = score, _targetOffset = side, _safeSpeed = safe;
    }
}

void AutopilotControl::Drive(float routeSpeed, float speed) {
    _offset =
        engine::MoveTowards(_offset, _targetOffset, kSideRate * engine::Time::kFixedDeltaTime);
    const float target = std::min(routeSpeed, _safeSpeed);
    const bool waiting = _safeSpeed < kStandSpeed;
    if (waiting && speed < kStuckSpeed) {
        // Stands behind the car in the way, as a driver does, held by the hand brake.
        ClearPedals();
        SetHandBrake(true);
    } else {
        float pedal = DriverGeometry::PedalTowards(target, speed);
        // The bends' speeds are reached gently; a car in the way gets the brake it needs.
        if (_safeSpeed < speed) pedal = std::min(pedal, (_safeSpeed - speed) / kObstacleBrake);
        SetVertical(std::clamp(pedal, -1.0f, 1.0f));
    }

    const AIPath::RoutePoint aim = AIPath->GetRoutePoint(
        _progressDistance + SpeedFactorToTargetPoint() * speed + OffsetToTargetPoint());
    const float angle =
        DriverGeometry::AngleTo(GetTransform(), aim.Position + RightOf(aim.Direction) * _offset);
    SetHorizontal(
        DriverGeometry::SteerTowards(angle, _car->Steer.MaxSteerAngle, SetSteerAngleMultiplayer()));
    StuckTest(speed, waiting);
}

void AutopilotControl::StuckTest(float speed, bool waiting) {
    _waitTimer = waiting ? _waitTimer + engine::Time::kFixedDeltaTime : 0.0f;
    const bool stuck = (Vertical() > kStuckPedal && speed < kStuckSpeed) || _waitTimer > kWaitLimit;
    if (!stuck) {
        _stuckTimer = 0.0f;
        return;
    }
    _stuckTimer += engine::Time::kFixedDeltaTime;
    if (_stuckTimer < kStuckWait && _waitTimer <= kWaitLimit) return;
    _stuckTimer = 0.0f;
    _waitTimer = 0.0f;
    if (engine::Time::time - _lastReverseTime > kResetWithin) {
        _reverse = true;
        _reverseTimer = 0.0f;
        _reverseSteer = -Horizontal();
        SetHandBrake(false);
    } else if (Resetter* resetter = _car->GetResetter()) {
        ClearPedals();
        resetter->ResetToRoad();
    }
}

}  // namespace Tovr
