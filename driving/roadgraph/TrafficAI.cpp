/*
 * Drives a road-graph vehicle one physics step at a time. Start fills in missing references, notes
 * the controller's speed limit and locates the vehicle on the graph. Each FixedUpdate lets route_
 * check its progress first, then MoveVehicle turns the targets, vehicleStatus and the ray fan into
 * one call of TrafficCarController::Move. The limit is restored from the noted one at every step,
 * so reductions do not pile up.
 */
#include "driving/roadgraph/TrafficAI.h"

#include <algorithm>

#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficCarController.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"

namespace TrafficSimulation {
namespace {

constexpr float kTurnAhead = 0.3f;         // sideways share of the road ahead that is a turn
constexpr float kSameDirection = 0.8f;     // cosine above which two cars drive the same way
constexpr float kFollowMargin = 0.5f;      // m/s below the car ahead
constexpr float kMinFollowSpeed = 0.1f;    // m/s
constexpr float kStopSpeedLimit = 5.0f;    // in the unit, while stopped by a junction
constexpr float kSlowDownThrottle = 0.3f;  // crossing a junction
constexpr float kNearThrottle = 0.5f;      // something within the slow-down distance
constexpr float kBackOffThrottle = -0.3f;  // a crossing car close by

}  // namespace

void TrafficAI::Fields(engine::FieldList& field) {
    field("_trafficSystem", _trafficSystem);
    field("_controller", _controller);
    field("_raycastAnchor", _raycastAnchor);
    field("_raycastLength", _raycastLength);
    field("_raySpacing", _raySpacing);
    field("_waypointThresh", _waypointThresh);
    field("_emergencyBrakeThresh", _emergencyBrakeThresh);
    field("_slowDownThresh", _slowDownThresh);
    field("_raysNumber", _raysNumber);
    field("vehicleStatus", vehicleStatus);
}

void TrafficAI::Start() {
    if (!_controller) _controller = GetObject().GetComponent<TrafficCarController>();
    if (!_trafficSystem) _trafficSystem = GetWorld().FindObjectOfType<TrafficSystem>();
    _initMaxSpeed = _controller ? _controller->maxSpeed : 0.0f;
    // The route compares squares, 2.5 giving 6.25. This class sets it only here, so a later change
    // of _waypointThresh does not reach the route.
    route_.waypointThreshSqr = _waypointThresh * _waypointThresh;
    if (_trafficSystem) route_.Locate(*_trafficSystem, GetTransform());
}

// Needs a live _trafficSystem, which FixedUpdate has checked before MoveVehicle gets here.
glm::vec3 TrafficAI::TargetPosition(const Target& target) const {
    return route_.Position(*_trafficSystem, target, GetTransform().Position());
}

Segment* TrafficAI::GetSegmentVehicleIsIn() const {
    return _trafficSystem ? route_.SegmentAt(*_trafficSystem, GetTransform().Position()) : nullptr;
}

void TrafficAI::FixedUpdate() {
    if (!_controller || !_trafficSystem) return;
    route_.Check(*_trafficSystem, GetTransform());
    MoveVehicle();
}

void TrafficAI::MoveVehicle() {
    TrafficCarController& body = *_controller;
    const engine::Transform& self = GetTransform();
    body.maxSpeed = _initMaxSpeed;

    const glm::vec3 current = TargetPosition(route_.current);
    const glm::vec3 future = TargetPosition(route_.future);
    // Two targets at the same point have no direction between them; normalizing a zero vector
    // would spread NaN into the steering.
    const glm::vec3 road =
        glm::length(future - current) > 0 ? glm::normalize(future - current) : glm::vec3(0.0f);
    // The local x of a unit vector is the sine of its angle off the heading, so the turn threshold
    // of 0.3 is reached at about 17 degrees.
    const float roadAhead = std::clamp(self.InverseTransformDirection(road).x, -1.0f, 1.0f);

    if (vehicleStatus == Status::Stop) {
        // A limit of 50 gives min(25, 5) = 5, while a limit of 8 gives 4.
        body.maxSpeed = std::min(body.maxSpeed / 2.0f, kStopSpeedLimit);
        _lastThrottle = 0.0f, _lastBrake = 1.0f, _lastSteering = 0.0f;
        body.Move(0.0f, 0.0f, 1.0f);
        return;
    }
    float throttle = vehicleStatus == Status::SlowDown ? kSlowDownThrottle : 1.0f;
    float brake = 0.0f;
    float steering = 0.0f;
    if (std::abs(roadAhead) > kTurnAhead) body.maxSpeed = body.MaxSteeringSpeed();

    // The fan of rays, left to right; the first that hits gives the obstacle.
    const glm::vec3 origin =
        _raycastAnchor ? _raycastAnchor->transform.Position() : self.Position();
    engine::RaycastHit hit;
    const bool found = Tovr::FirstHitOfFan(
        origin, self.Forward(), _raySpacing, _raysNumber, _raycastLength,
        _trafficSystem->ObstacleMask(),
        [this](const engine::RaycastHit& h) {
            return h.collider->GetObject().GetComponentInParent<TrafficAI>() == this;
        },
        hit);
    _lastObstacle = found ? &hit.collider->GetObject() : nullptr;
    _lastObstacleDistance = found ? hit.distance : 0.0f;
    if (found) {
        const float h = hit.distance;
        TrafficCarController* other =
            hit.collider->GetObject().GetComponentInParent<TrafficCarController>();
        bool done = false;
        if (other) {
            const engine::Transform& them = other->GetTransform();
            const bool sameWay = glm::dot(self.Forward(), them.Forward()) > kSameDirection;
            // Following a car limited to 30 km/h: 8.33 m/s less 0.5 is 7.83 m/s, or 28.2 km/h. The
            // floor of 0.1 m/s keeps the limit above zero. The other car's limit is converted with
            // this car's unit, so both cars must use the same one.
            if (sameWay && other->maxSpeed < body.maxSpeed) {
                body.maxSpeed = body.GetSpeedUnit(
                    std::max(kMinFollowSpeed, body.GetSpeedMS(other->maxSpeed) - kFollowMargin));
            }
            if (h < _emergencyBrakeThresh) {
                done = true;
                if (sameWay) {
                    throttle = 0.0f, brake = 1.0f;
                } else {
                    // The negative throttle reverses the car, and it also keeps the steering
                    // chosen here, because the waypoint steering below runs only for a positive
                    // throttle.
                    throttle = kBackOffThrottle, brake = 0.0f;
                    const float b = glm::dot(self.Forward(), them.Right());
                    // Since the same way is ruled out, b near 0 means the cars face each other,
                    // which takes the strongest steer, -0.7. Otherwise the sign of b picks the
                    // side.
                    steering = b > 0.1f ? -0.3f : (b < -0.1f ? 0.3f : -0.7f);
                }
            }
        } else if (h < _emergencyBrakeThresh) {
            throttle = 0.0f, brake = 1.0f;
            done = true;
        }
        // Without done, an obstacle at 1 m would also pass this test of 5 m and replace the
        // emergency brake with half throttle.
        if (!done && h < _slowDownThresh) throttle = kNearThrottle, brake = 0.0f;
    }

    // Only a car driving forward aims at its waypoint; one that is braking keeps its steering at
    // 0.
    if (throttle > 0.0f) {
        const glm::vec3 toTarget = current - self.Position();
        const glm::vec3 direction =
            glm::length(toTarget) > 0 ? glm::normalize(toTarget) : glm::vec3(0.0f);
        steering = std::clamp(self.InverseTransformDirection(direction).x, -1.0f, 1.0f);
    }
    _lastThrottle = throttle, _lastBrake = brake, _lastSteering = steering;
    body.Move(throttle, steering, brake);
}

}  // namespace TrafficSimulation
