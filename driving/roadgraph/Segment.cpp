/*
 * Gives the positions of a lane's waypoints, tests whether a point lies on the lane and readies
 * waypoint objects. Awake caches the TrafficSystem among the parents, whose segDetectThresh then
 * sets the tolerance of IsOnSegment.
 */
#include "driving/roadgraph/Segment.h"

#include <cmath>
#include <string>

#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/physics/Collider.h"

namespace TrafficSimulation {
namespace {
constexpr float kVisualRaise = 0.5f;  // metres
}

void Segment::Fields(engine::FieldList& field) {
    field("nextSegments", nextSegments);
    field("id", id);
    field("waypoints", waypoints);
}

void Segment::Awake() {
    _trafficSystem = GetObject().GetComponentInParent<TrafficSystem>();
}

glm::vec3 Segment::WaypointPosition(int index) const {
    // An index out of range or an empty handle yields the segment's own position, so callers get a
    // usable point without checking.
    if (index < 0 || index >= int(waypoints.size()) || !waypoints[size_t(index)]) {
        return GetTransform().Position();
    }
    return waypoints[size_t(index)]->GetTransform().Position();
}

bool Segment::IsOnSegment(glm::vec3 p) const {
    const float tolerance = _trafficSystem ? _trafficSystem->segDetectThresh : 0.1f;
    // With fewer than two waypoints there is no stretch to test and the answer is false.
    for (int i = 0; i + 1 < int(waypoints.size()); ++i) {
        const glm::vec3 a = WaypointPosition(i), b = WaypointPosition(i + 1);
        // With a and b 10 m apart and p 1 m beside the middle, the detour is about 0.198, outside
        // the default 0.1.
        const float detour = glm::distance(a, p) + glm::distance(p, b) - glm::distance(a, b);
        if (std::abs(detour) < tolerance) return true;
    }
    return false;
}

void Waypoint::Refresh(int newId, Segment* newSegment) {
    segment = newSegment;
    GetObject().name = "Waypoint-" + std::to_string(newId);
    GetObject().tag = "Waypoint";
    GetObject().layer = 0;
    RemoveCollider();
}

glm::vec3 Waypoint::GetVisualPos() const {
    return GetTransform().Position() + glm::vec3(0.0f, kVisualRaise, 0.0f);
}

void Waypoint::RemoveCollider() {
    if (auto* sphere = GetObject().GetComponent<engine::SphereCollider>())
        GetWorld().Destroy(sphere);
}

}  // namespace TrafficSimulation
