/*
 * Drives a route at the speed its bends allow, matches slower bodies ahead, and shifts sideways
 * within the route's overtaking zone to pass them. Each step steers and sets the pedals from
 * stored ray results, then renews those results when their delays have run out, so decisions rest
 * on casts from earlier steps. A car that pushes without moving first reverses, and is put back on
 * the road if it sticks again too soon. While it reverses, no driving decision is made and no ray
 * is cast.
 */
#include "control/ai/RaceAIControl.h"

#include <algorithm>
#include <limits>

#include "control/ai/DriverGeometry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "engine/scene/physics/Rigidbody.h"
#include "vehicle/car/CarController.h"
#include "vehicle/reset/Resetter.h"

namespace Tovr {
namespace {
constexpr float kNoHit = std::numeric_limits<float>::max();
constexpr float kStuckPedal = 0.1f;      // a pedal command above this that gets nowhere
constexpr float kStuckSpeed = 1.0f;      // metres per second
constexpr float kClearRate = 0.2f;       // offset rate with no body ahead
constexpr float kCloseMargin = 2.0f;     // metres subtracted before comparing with the ray length
constexpr float kCentreRayAhead = 1.0f;  // metres the centre ray starts in front of the car

// Clamping t matters to the callers: a negative value gives a, and anything above 1 gives b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void RaceAIControl::Start() {
    // A bot given its route by Initialize finds the same route and progress again.
    if (!TrackerStart()) return;
    TakeRaceConfig();
    PlaceRays();
}

// The order matters: TrackerStart supplies the tuning asset, TakeRaceConfig reads it, and
// PlaceRays uses the offsets from it.
void RaceAIControl::Initialize(Tovr::AIPath* path) {
    AIPath = path;
    if (!TrackerStart()) return;
    TakeRaceConfig();
    PlaceRays();
    SetBlockedControl(true);
}

void RaceAIControl::SetBlockedControl(bool isBlocked) {
    if (_car) _car->SetBlockedControl(isBlocked);
}

// Tuning of another type is replaced by the default race values, so the rays always have a
// configuration.
void RaceAIControl::TakeRaceConfig() {
    auto* race = dynamic_cast<GameBalance::RaceAIConfigAsset*>(AIConfigAsset.get());
    RaceAIConfig = race ? race->RaceAIConfig : Tovr::RaceAIConfig{};
}

void RaceAIControl::PlaceRays() {
    if (!_car) return;
    const glm::vec3 c = _car->Bounds.center;
    const glm::vec3 s = _car->Bounds.extents * 2.0f;
    const float h = RaceAIConfig.HitPointHeight;
    const float main = RaceAIConfig.OffsetForMainHitPoints;
    const float side = RaceAIConfig.OffsetForAdditionalHitPoints;
    // The points are in the car's own space and their order is fixed: left, right, centre.
    // OvertakeTarget and CastMainRays both rely on these indexes. With a width of 2 and an offset
    // of 0.2, the outer two sit at x -1.2 and 1.2.
    MainHitPoints = {glm::vec3(-(main + s.x / 2), h, s.z / 2),
                     glm::vec3(main + s.x / 2, h, s.z / 2),
                     glm::vec3(c.x, h, kCentreRayAhead + s.z / 2)};
    // These start at the rear corners, left then right, so that their rays run along the car's
    // flanks and find what is beside it.
    AdditionalHitPoints = {glm::vec3(-s.x / 2 - side, h, -s.z / 2),
                           glm::vec3(s.x / 2 + side, h, -s.z / 2)};
    _raysPlaced = true;
}

void RaceAIControl::FixedUpdate() {
    // HoldAtRouteEnd has to run before either branch, as it also moves the progress on; that goes
    // on while reversing too.
    if (!_car || !AIPath || HoldAtRouteEnd()) return;
    if (_reverse) {
        ReverseStep();
        return;
    }
    ForwardStep();
    CastMainRays();
    CastAdditionalRays();
}

void RaceAIControl::ForwardStep() {
    const engine::Transform& self = GetTransform();
    const float v = _car->CurrentSpeed;
    _targetPoint = AIPath->GetRoutePoint(_progressDistance + SpeedFactorToTargetPoint() * v +
                                         OffsetToTargetPoint());
    _turnPredictionPoint = AIPath->GetRoutePoint(
        _progressDistance + SpeedFactorToTurnPrediction() * v + OffsetTurnPrediction());

    const float bend = DriverGeometry::AngleTo(self, _turnPredictionPoint.Position);
    const float f = DriverGeometry::BendFactor(bend, LookAngleSppedFactor());
    // With a minimum of 5, a limit of 25 and f at 0.5, the wanted speed is 15.
    float t = std::clamp(MinSpeed() + f * (SpeedLimit - MinSpeed()), MinSpeed(), MaxSpeed());
    if (_aheadRB) {
        // Starts from the other body's speed and moves toward the car's own wanted speed, first by
        // aggressiveness, then by the gap. With t 20, a body at 10, aggressiveness 0.2, a gap of
        // 12 and a ray length of 20, u becomes 12 and then 16. At a gap of 2 or less the second
        // blend adds nothing, and an aggressiveness of 1 ignores the body altogether.
        float u = glm::length(_aheadRB->Velocity());
        u = Lerp(u, t, RaceAIConfig.Aggressiveness);
        u = Lerp(u, t,
                 (_distanceToAheadCollider - kCloseMargin) / RaceAIConfig.ObstacleHitDistance);
        // A faster body ahead must not raise the speed above what the bend allows.
        t = std::min(t, u);
    }
    SetVertical(DriverGeometry::PedalTowards(std::min(SpeedLimit, t), v));

    const float o = OvertakeTarget();
    // The closer the body, the quicker the sideways move: with a ray length of 20, a gap of 5
    // gives 0.75 and a gap of 20 gives 0.
    const float rate =
        _aheadRB ? 1.0f - _distanceToAheadCollider / RaceAIConfig.ObstacleHitDistance : kClearRate;
    _currentHorizontalOffset = engine::MoveTowards(
        _currentHorizontalOffset, o,
        rate * engine::Time::kFixedDeltaTime * RaceAIConfig.ChangeHorizontalOffsetSpeed);
    // Zones of 2 left and 3 right allow offsets from -2 to 3. Where the zone narrows the offset is
    // cut at once, not eased. The max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    _currentHorizontalOffset =
        std::clamp(_currentHorizontalOffset, -_targetPoint.OvertakeZoneLeft,
                   std::max(-_targetPoint.OvertakeZoneLeft, _targetPoint.OvertakeZoneRight));
    // A route point with no direction gives no sideways axis, so no offset.
    _horizontalOffset = _currentHorizontalOffset * DriverGeometry::RightOf(_targetPoint.Direction);

    const float aim = DriverGeometry::AngleTo(self, _targetPoint.Position + _horizontalOffset);
    SetHorizontal(
        DriverGeometry::SteerTowards(aim, _car->Steer.MaxSteerAngle, SetSteerAngleMultiplayer()));
    StuckTest(v);
}

// Offsets are positive to the right. The result is only a goal, which ForwardStep approaches
// gradually.
float RaceAIControl::OvertakeTarget() const {
    const float left = -_targetPoint.OvertakeZoneLeft;
    const float right = _targetPoint.OvertakeZoneRight;
    const RayResult &l = MainHits[0], &r = MainHits[1], &c = MainHits[2];
    if (l.Hit() && r.Hit()) {
        // With both sides blocked, the car goes to the side whose ray ran further before it hit.
        if (OffsetToTargetPoint() != 0.0f) return l.distance < r.distance ? right : left;
        return engine::Random::Value() > 0.5f ? right : left;
    }
    if (l.Hit()) return right;
    if (r.Hit()) return left;
    // Keeps to the side already taken, so that the car does not swing across behind the body; an
    // offset of exactly 0 goes left.
    if (c.Hit()) return _currentHorizontalOffset > 0.0f ? right : left;
    // The car returns to the line only if the flank it would move into is clear: from the right
    // the left ray must be free, from the left the right one.
    const bool backToLine = (!AdditionalHits[0].Hit() && _currentHorizontalOffset > 0.0f) ||
                            (!AdditionalHits[1].Hit() && _currentHorizontalOffset < 0.0f);
    return backToLine ? 0.0f : _currentHorizontalOffset;
}

// _reverseTimer counts the wait here and the reversing time in ReverseStep, so it has to be zeroed
// at each change between the two. One step that isn't stuck starts the wait again.
void RaceAIControl::StuckTest(float speed) {
    const bool stuck = Vertical() > kStuckPedal && speed < kStuckSpeed;
    if (!stuck) {
        _reverseTimer = 0.0f;
        return;
    }
    if (_reverseTimer < ReverseWaitTime()) {
        _reverseTimer += engine::Time::kFixedDeltaTime;
        return;
    }
    // The time runs from the end of the last reverse. With a setting of 5, getting stuck 8 s after
    // it reverses again, while 3 s after it goes to the resetter.
    if (engine::Time::time - _lastReverseTime > BetweenReverseTimeForReset()) {
        // ReverseStep sets no commands, so these flipped ones stay in force for the whole reverse.
        // Turning the wheels the other way swings the nose toward the side the car was steering
        // for.
        SetHorizontal(-Horizontal());
        SetVertical(-Vertical());
        _reverseTimer = 0.0f;
        _reverse = true;
    } else {
        ClearPedals();
        if (Resetter* resetter = _car->GetResetter()) resetter->ResetToRoad();
        _reverseTimer = 0.0f;
    }
}

void RaceAIControl::ReverseStep() {
    if (_reverseTimer < ReverseTime()) {
        _reverseTimer += engine::Time::kFixedDeltaTime;
        return;
    }
    _lastReverseTime = float(engine::Time::time);
    _reverse = false;
    _reverseTimer = 0.0f;
}

void RaceAIControl::CastMainRays() {
    if (!_raysPlaced || engine::Time::time - LastMainHitsTime < RaceAIConfig.MainHitDellayTime) {
        return;
    }
    LastMainHitsTime = float(engine::Time::time);
    // Old results are dropped only when a new cast is due; in between, the last ones go on
    // steering the car.
    _aheadRB = nullptr;
    _distanceToAheadCollider = kNoHit;
    const engine::Transform& self = GetTransform();
    const float length = RaceAIConfig.ObstacleHitDistance;
    for (size_t i = 0; i < MainHitPoints.size(); ++i) {
        const glm::vec3 p = MainHitPoints[i];
        // A positive factor leans the outer rays inward. With x -1.2, a factor of 1 and a length
        // of 20, the left ray moves 1.2 to the right over 20 forward and so meets the car's middle
        // line there.
        const glm::vec3 local =
            glm::normalize(glm::vec3(-(p.x * RaceAIConfig.OffsetForMainHitDirections), 0, length));
        RayResult& result = MainHits[i];
        result = {};
        engine::RaycastHit hit;
        // The centre ray reaches only half as far as the outer two.
        const float reach = i == 2 ? length / 2 : length;
        if (engine::Physics::Raycast(self.TransformPoint(p), self.TransformDirection(local), reach,
                                     hit, RaceAIConfig.ObstacleHitMask, false) &&
            hit.rigidbody != _car->RB()) {
            result = {hit.collider, hit.distance, hit.rigidbody};
            // Keeps the nearest of the three hits. If that collider has no rigidbody, _aheadRB is
            // null and the speed is not matched, though the hit still counts when choosing a side.
            if (hit.distance < _distanceToAheadCollider) {
                _distanceToAheadCollider = hit.distance;
                _aheadRB = hit.rigidbody;
            }
        }
    }
}

void RaceAIControl::CastAdditionalRays() {
    if (!_raysPlaced ||
        engine::Time::time - LastAdditionalHitsTime < RaceAIConfig.AdditionalHitDellayTime) {
        return;
    }
    LastAdditionalHitsTime = float(engine::Time::time);
    const engine::Transform& self = GetTransform();
    // The car's length is added because these rays start at its rear: with 20 and a car of 4 they
    // run 24 and end 20 beyond the nose.
    const float length = RaceAIConfig.ObstacleHitDistance + _car->Bounds.extents.z * 2.0f;
    for (size_t i = 0; i < AdditionalHitPoints.size(); ++i) {
        RayResult& result = AdditionalHits[i];
        result = {};
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(self.TransformPoint(AdditionalHitPoints[i]), self.Forward(),
                                     length, hit, RaceAIConfig.ObstacleHitMask, false) &&
            hit.rigidbody != _car->RB()) {
            // These hits only decide whether the car may return to the line; they never set the
            // body ahead or its distance.
            result = {hit.collider, hit.distance, hit.rigidbody};
        }
    }
}

}  // namespace Tovr
