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
constexpr float kLimitStep = 5.0f;      // metres between the speed limits it reads ahead
constexpr float kSpeedBand = 2.0f;      // m/s off the speed it wants that takes a full pedal
constexpr float kStuckSpeed = 1.0f;     // metres per second
constexpr float kStandSpeed = 0.5f;     // a safe speed below this means wait
constexpr float kReversePedal = 0.8f;   // of the brake-reverse pedal when backing out
constexpr int kMaxCarsSeen = 256;
constexpr float kProbeHeight = 2.0f;  // metres above the route a road probe starts
constexpr float kProbeDepth = 4.0f;   // and how far down it looks
constexpr float kLevel = 0.08f;       // metres of rise that is a kerb, not the road
constexpr float kEdgeMargin = 0.15f;  // metres beyond the car's side that must be road too
constexpr float kProbeNear = 6.0f;    // metres ahead of the nose of the near probes
constexpr float kProbeFar = 14.0f;    // and of the far ones, at a standstill
constexpr float kProbeLead = 0.8f;    // seconds of speed added to the far probes' distance

using DriverGeometry::RightOf;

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
            // Closer than the standoff it drops back, however fast the car goes.
            allowed = gap < kStandoff ? std::max(0.0f, o.along - (kStandoff - gap))
                                      : o.along + std::sqrt(2.0f * kBraking * (gap - kStandoff));
        } else {
            // Coming the other way: the two meet sooner than the gap says.
            const float meet = gap * speed / (speed - o.along);
            allowed = std::sqrt(2.0f * kBraking * std::max(0.0f, meet - kStandoff));
        }
        safe = std::min(safe, allowed);
    }
    return safe;
}

// The route's own speed limits, each met in time: no faster now than the
// car can brake from to make every limit within its stopping distance.
float AutopilotControl::RouteSpeed(float speed) const {
    float limit = SpeedLimit;
    const float reach = speed * speed / (2.0f * kBraking) + kLimitStep;
    for (float d = kLimitStep; d <= reach; d += kLimitStep) {
        const AIPath::RoutePoint p = AIPath->GetRoutePoint(_progressDistance + d);
        if (glm::length(p.Direction) < 0.5f) break;  // past an open route's end
        limit = std::min(limit, std::sqrt(p.SpeedLimit * p.SpeedLimit + 2.0f * kBraking * d));
    }
    return std::clamp(limit, MinSpeed(), MaxSpeed());
}

void AutopilotControl::FixedUpdate() {
    if (!_car || !AIPath || HoldAtRouteEnd()) return;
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
            _stuckProgress = _progressDistance;
            _stuckSince = _lastReverseTime;
        }
        return;
    }
    const float routeSpeed = RouteSpeed(v);
    ProbeRoad(v);
    See(std::max(kLookMin, v * kLookSeconds + v * v / (2.0f * kBraking)));
    ChooseSide(routeSpeed, v);
    Drive(routeSpeed, v);
}

// The sideways places the route allows, each tried with rays down at both
// sides of the car a little and a good way ahead: a place is drivable where
// every ray finds road at the height of the route's own, not a kerb, a
// raised median, a rail or the grass beyond.
void AutopilotControl::ProbeRoad(float speed) {
    if (engine::Time::time - _lastProbe < kProbeSeconds && !_sides.empty()) return;
    _lastProbe = float(engine::Time::time);
    const AIPath::RoutePoint& here = _progressPoint;
    _sides.clear();
    for (int k = -int(here.OvertakeZoneLeft / kSideStep); k * kSideStep <= here.OvertakeZoneRight;
         ++k)
        _sides.push_back({float(k) * kSideStep, true});

    static const unsigned kGround = engine::Layers::Mask({"Default", "Road", "Grass", "Dirt"});
    static const int kRoad = engine::Layers::NameToLayer("Road");
    auto surface = [](glm::vec3 at, float& height) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(at + glm::vec3(0, kProbeHeight, 0), glm::vec3(0, -1, 0),
                                      kProbeDepth, hit, kGround, false))
            return false;
        height = hit.point.y;
        return hit.collider && hit.collider->GetObject().layer == kRoad;
    };
    const float halfWidth = _car->Bounds.extents.x + kEdgeMargin;
    const float nose = _car->Bounds.extents.z;
    for (const float ahead : {nose + kProbeNear, nose + kProbeFar + kProbeLead * speed}) {
        const AIPath::RoutePoint p = AIPath->GetRoutePoint(_progressDistance + ahead);
        const glm::vec3 right = RightOf(p.Direction);
        float level = 0.0f;
        if (!surface(p.Position, level)) continue;  // no road under the route itself: no say
        for (Side& side : _sides) {
            for (const float edge : {side.offset - halfWidth, side.offset + halfWidth}) {
                float height = 0.0f;
                if (!surface(p.Position + right * edge, height) ||
                    std::fabs(height - level) > kLevel)
                    side.drivable = false;
            }
        }
    }
    for (Side& side : _sides)
        if (side.offset == 0.0f) side.drivable = true;  // the route itself always is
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

    float bestScore = -kUnbounded;
    for (const Side& side : _sides) {
        if (!side.drivable) continue;
        // A side is worth the speed it allows once the car is there; getting
        // there sets the speed meanwhile, as behind a car it pulls out from.
        move.to = side.offset;
        const float safe = SafeSpeed(_obstacles, move);
        Move there = move;
        there.from = side.offset;
        const float worth = safe < kStandSpeed ? safe : SafeSpeed(_obstacles, there);
        const float score = std::min(routeSpeed, worth) - kPreferRoute * std::fabs(side.offset) -
                            kKeepSide * std::fabs(side.offset - _targetOffset);
        if (score > bestScore) bestScore = score, _targetOffset = side.offset, _safeSpeed = safe;
    }
}

void AutopilotControl::Drive(float routeSpeed, float speed) {
    _offset =
        engine::MoveTowards(_offset, _targetOffset, kSideRate * engine::Time::kFixedDeltaTime);
    _wanted = std::min(routeSpeed, _safeSpeed);
    const float target = _wanted;
    const bool waiting = _safeSpeed < kStandSpeed;
    if (waiting && speed < kStuckSpeed) {
        // Stands behind the car in the way, as a driver does, held by the hand brake.
        ClearPedals();
        SetHandBrake(true);
    } else {
        // Full throttle up to the speed it wants, and the brake as soon as it
        // is over it: the race bots ease off long before.
        const float band = _safeSpeed < speed ? kObstacleBrake : kSpeedBand;
        SetVertical(std::clamp((target - speed) / band, -1.0f, 1.0f));
    }

    const AIPath::RoutePoint aim = AIPath->GetRoutePoint(
        _progressDistance + SpeedFactorToTargetPoint() * speed + OffsetToTargetPoint());
    const float angle =
        DriverGeometry::AngleTo(GetTransform(), aim.Position + RightOf(aim.Direction) * _offset);
    SetHorizontal(
        DriverGeometry::SteerTowards(angle, _car->Steer.MaxSteerAngle, SetSteerAngleMultiplayer()));
    StuckTest(waiting);
}

// Stuck is getting nowhere along the route while meaning to: pressed into a
// wall, wheels spinning, or hung on a kerb. A long wait behind a car that
// does not move counts too.
void AutopilotControl::StuckTest(bool waiting) {
    const float now = float(engine::Time::time);
    if (_progressDistance > _stuckProgress + kStuckProgress) {
        _stuckProgress = _progressDistance;
        _stuckSince = now;
        return;
    }
    if (now - _stuckSince < (waiting ? kWaitLimit : kStuckWait)) return;
    _stuckProgress = _progressDistance;
    _stuckSince = now;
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
