/*
 * Brings the route up to date in each physics step, then sets the pedals in layers where a later
 * rule overrides an earlier one: cruising, the ordered status, a bend ahead, and last the obstacle
 * the rays found. The line from the current to the future waypoint reveals a bend, while the
 * current waypoint alone gives the steering. Start has to place the car on the graph first;
 * without a car or a graph a step does nothing.
 */
#include "control/ai/TrafficAIControl.h"

#include <algorithm>

#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"
#include "engine/scene/physics/Physics.h"
#include "vehicle/car/CarController.h"

namespace Tovr {
namespace {
constexpr float kCruise = 0.3f, kSlowDown = 0.1f, kTurn = 0.2f, kFollow = 0.1f, kNear = 0.2f;
constexpr float kTurnAhead = 0.3f;      // sideways share of the road ahead that is a turn
constexpr float kSameDirection = 0.8f;  // cosine of the angle between two cars' headings
constexpr float kBackOff = -0.3f;       // a crossing car close by: back off

// Two waypoints at the same spot give a zero vector here instead of a division by zero, so Move
// reads them as a straight road.
glm::vec3 Unit(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}
}  // namespace

void TrafficAIControl::Fields(engine::FieldList& field) {
    BaseAIControl::Fields(field);
    field("_trafficSystem", _trafficSystem);
    field("_raycastAnchor", _raycastAnchor);
    field("_raycastLength", _raycastLength);
    field("_raySpacing", _raySpacing);
    field("_waypointThresh", _waypointThresh);
    field("_emergencyBrakeThresh", _emergencyBrakeThresh);
    field("_slowDownThresh", _slowDownThresh);
    field("_raysNumber", _raysNumber);
    field("vehicleStatus", vehicleStatus);
}

glm::vec3 TrafficAIControl::WaypointPosition(const Target& target) const {
    return route_.Position(*_trafficSystem, target, GetTransform().Position());
}

void TrafficAIControl::Start() {
    BaseStart();
    if (!_trafficSystem)
        _trafficSystem = GetWorld().FindObjectOfType<TrafficSimulation::TrafficSystem>();
    route_.waypointThreshSqr = _waypointThresh * _waypointThresh;
    if (_trafficSystem) route_.Locate(*_trafficSystem, GetTransform());
}

int TrafficAIControl::GetSegmentVehicleIsIn() const {
    if (!_trafficSystem) return route_.current.segment;
    const TrafficSimulation::Segment* s =
        route_.SegmentAt(*_trafficSystem, GetTransform().Position());
    return s ? s->id : route_.current.segment;
}

void TrafficAIControl::FixedUpdate() {
    if (!_car || !_trafficSystem) return;
    route_.Check(*_trafficSystem, GetTransform());
    Move();
}

void TrafficAIControl::Move() {
    const engine::Transform& self = GetTransform();
    SetAcceleration(kCruise);
    SetBrakeReverse(0.0f);
    const glm::vec3 road = Unit(WaypointPosition(route_.future) - WaypointPosition(route_.current));
    // The sideways part of a unit vector in the car's own frame: 0 is straight ahead, 1 fully to
    // the right. On level ground the 0.3 limit is passed once the road bends about 17 degrees away
    // from the car's heading.
    const float u = std::clamp(self.InverseTransformDirection(road).x, -1.0f, 1.0f);

    if (vehicleStatus == Status::SlowDown) {
        SetBrakeReverse(0.0f);
        SetAcceleration(kSlowDown);
    } else if (vehicleStatus == Status::Stop) {
        // Returns before the rays and the steering, so a stopped car keeps its wheels as they
        // were.
        SetAcceleration(0.0f);
        SetBrakeReverse(1.0f);
        return;
    }
    if (std::abs(u) > kTurnAhead) SetAcceleration(kTurn);

    // The fan of rays, left to right; the first that hits gives the obstacle.
    unsigned mask = engine::Layers::Mask({"AutonomousVehicle"});
    // A name without a layer gives a negative number, which must not reach the shift.
    for (const std::string& name : _trafficSystem->collisionLayers)
        if (int layer = engine::Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    const glm::vec3 origin =
        _raycastAnchor ? _raycastAnchor->transform.Position() : self.Position();
    engine::RaycastHit hit;
    // The car's own parts never count, even when the anchor sits among them.
    const bool found = FirstHitOfFan(
        origin, self.Forward(), _raySpacing, _raysNumber, _raycastLength, mask,
        [this](const engine::RaycastHit& h) { return h.rigidbody == _car->RB(); }, hit);
    if (found) {
        const float d = hit.distance;
        auto* other = hit.collider->GetObject().GetComponentInParent<CarController>();
        bool done = false;
        if (other) {
            const float a = glm::dot(self.Forward(), other->GetTransform().Forward());
            if (a > kSameDirection && other->CurrentSpeed < _car->CurrentSpeed)
                SetAcceleration(kFollow);
            if (a > kSameDirection && d < _emergencyBrakeThresh) {
                SetAcceleration(0.0f);
                SetBrakeReverse(1.0f);
                done = true;
            } else if (a <= kSameDirection && d < _emergencyBrakeThresh) {
                // The negative pedal makes the car back off and also keeps the steering chosen
                // here, because the waypoint steering at the end needs a positive one. A car
                // crossing to the left has its right side facing along our heading, so b is near 1
                // and the steering is -0.3; one crossing to the right gives 0.3. A car coming
                // head-on gives b near 0 and the harder -0.7.
                SetBrakeReverse(0.0f);
                SetAcceleration(kBackOff);
                const float b = glm::dot(self.Forward(), other->GetTransform().Right());
                SetHorizontal(b > 0.1f ? -0.3f : (b < -0.1f ? 0.3f : -0.7f));
                done = true;
            }
        } else if (d < _emergencyBrakeThresh) {
            SetAcceleration(0.0f);
            SetBrakeReverse(1.0f);
            done = true;
        }
        // The done flag protects an emergency decision: without it this milder pedal would release
        // the brake, since a distance under the emergency limit is normally under this one too.
        if (!done && d < _slowDownThresh) {
            SetAcceleration(kNear);
            SetBrakeReverse(0.0f);
        }
    }
    // Braking and backing off leave the acceleration at zero or below, so the steering they hold
    // or chose is not overwritten.
    if (Acceleration() > 0.0f) {
        const glm::vec3 toTarget = Unit(WaypointPosition(route_.current) - self.Position());
        SetHorizontal(std::clamp(self.InverseTransformDirection(toTarget).x, -1.0f, 1.0f));
    }
}

}  // namespace Tovr
