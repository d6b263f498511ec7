#include "control/ai/TrafficAIControl.h"

#include <algorithm>
#include <limits>

#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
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

TrafficSimulation::Segment* TrafficAIControl::SegmentAt(int id) const {
    return _trafficSystem ? _trafficSystem->SegmentAt(id) : nullptr;
}

int TrafficAIControl::WaypointCount(int segment) const {
    auto* s = SegmentAt(segment);
    return s ? s->WaypointCount() : 0;
}

glm::vec3 TrafficAIControl::WaypointPosition(const Target& target) const {
    auto* s = SegmentAt(target.segment);
    return s ? s->WaypointPosition(target.waypoint) : GetTransform().Position();
}

int TrafficAIControl::NextSegment(int segment) const {
    auto* s = SegmentAt(segment);
    if (!s || s->nextSegments.empty()) return 0;
    auto* next =
        s->nextSegments[size_t(engine::Random::Range(0, int(s->nextSegments.size())))].Get();
    return next ? next->id : 0;
}

void TrafficAIControl::Start() {
    BaseStart();
    if (!_trafficSystem)
        _trafficSystem = GetWorld().FindObjectOfType<TrafficSimulation::TrafficSystem>();
    _waypointThreshSqr = _waypointThresh * _waypointThresh;
    PlaceOnGraph();
}

void TrafficAIControl::PlaceOnGraph() {
    if (!_trafficSystem) return;
    const engine::Transform& self = GetTransform();
    for (const auto& segment : _trafficSystem->segments) {
        if (!segment || !segment->IsOnSegment(self.Position())) continue;
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < segment->WaypointCount(); ++i) {
            const glm::vec3 p = segment->WaypointPosition(i);
            if (self.InverseTransformPoint(p).z <= 0.0f) continue;
            const glm::vec3 d = p - self.Position();
            if (glm::dot(d, d) < best) best = glm::dot(d, d), _currentTarget = {segment->id, i};
        }
        break;
    }
    if (_currentTarget.waypoint + 1 < WaypointCount(_currentTarget.segment)) {
        _futureTarget = {_currentTarget.segment, _currentTarget.waypoint + 1};
    } else {
        _futureTarget = {NextSegment(_currentTarget.segment), 0};
    }
}

int TrafficAIControl::GetSegmentVehicleIsIn() const {
    const glm::vec3 p = GetTransform().Position();
    if (auto* s = SegmentAt(_currentTarget.segment); s && s->IsOnSegment(p)) return s->id;
    if (auto* s = SegmentAt(_pastTargetSegment); s && s->IsOnSegment(p)) return s->id;
    return _currentTarget.segment;
}

void TrafficAIControl::FixedUpdate() {
    if (!_car || !_trafficSystem) return;
    WaypointCheck();
    Move();
}

void TrafficAIControl::WaypointCheck() {
    const engine::Transform& self = GetTransform();
    glm::vec3 target = WaypointPosition(_currentTarget);
    target.y = self.Position().y;
    const glm::vec3 local = self.InverseTransformPoint(target);
    if (glm::dot(local, local) >= _waypointThreshSqr) return;
    const int count = WaypointCount(_currentTarget.segment);
    if (_currentTarget.waypoint + 1 < count) {
        ++_currentTarget.waypoint;
        _futureTarget = _currentTarget.waypoint + 1 < count
                            ? Target{_currentTarget.segment, _currentTarget.waypoint + 1}
                            : Target{NextSegment(_currentTarget.segment), 0};
    } else {
        _pastTargetSegment = _currentTarget.segment;
        _currentTarget = {_futureTarget.segment, 0};
        _futureTarget = WaypointCount(_currentTarget.segment) > 1
                            ? Target{_currentTarget.segment, 1}
                            : Target{NextSegment(_currentTarget.segment), 0};
    }
}

void TrafficAIControl::Move() {
    const engine::Transform& self = GetTransform();
    SetAcceleration(kCruise);
    SetBrakeReverse(0.0f);
    const glm::vec3 road = Unit(WaypointPosition(_futureTarget) - WaypointPosition(_currentTarget));
    const float u = std::clamp(self.InverseTransformDirection(road).x, -1.0f, 1.0f);

    if (vehicleStatus == Status::SlowDown) {
        SetBrakeReverse(0.0f);
        SetAcceleration(kSlowDown);
    } else if (vehicleStatus == Status::Stop) {
        SetAcceleration(0.0f);
        SetBrakeReverse(1.0f);
        return;
    }
    if (std::abs(u) > kTurnAhead) SetAcceleration(kTurn);

    // The fan of rays, left to right; the first that hits gives the obstacle.
    unsigned mask = engine::Layers::Mask({"AutonomousVehicle"});
    for (const std::string& name : _trafficSystem->collisionLayers)
        if (int layer = engine::Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    const glm::vec3 origin =
        _raycastAnchor ? _raycastAnchor->transform.Position() : self.Position();
    const float half = _raySpacing * float(_raysNumber) / 2.0f;
    engine::RaycastHit hit;
    bool found = false;
    for (int i = 0; i <= _raysNumber && !found; ++i) {
        const float angle = -half + _raySpacing * float(i);
        const glm::vec3 direction =
            glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * self.Forward();
        // The car's own parts never count, even when the anchor sits among them.
        for (const engine::RaycastHit& h :
             engine::Physics::RaycastAll(origin, direction, _raycastLength, mask, false)) {
            if (!h.collider || h.rigidbody == _car->RB()) continue;
            hit = h;
            found = true;
            break;
        }
    }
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
        if (!done && d < _slowDownThresh) {
            SetAcceleration(kNear);
            SetBrakeReverse(0.0f);
        }
    }
    if (Acceleration() > 0.0f) {
        const glm::vec3 toTarget = Unit(WaypointPosition(_currentTarget) - self.Position());
        SetHorizontal(std::clamp(self.InverseTransformDirection(toTarget).x, -1.0f, 1.0f));
    }
}

}  // namespace Tovr
