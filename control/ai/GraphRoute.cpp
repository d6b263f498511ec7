/*
 * Keeps a vehicle's place on the road graph as two targets, the waypoint it drives to and the one
 * after it, and finds obstacles with a fan of rays. Locate sets both targets from where the
 * vehicle stands, and Check then moves them on as waypoints are reached. The next segment is drawn
 * when the second target is set, so it is known before the vehicle gets there. The fan search uses
 * none of this state.
 */
#include "control/ai/GraphRoute.h"

#include <limits>

#include "driving/roadgraph/Segment.h"
#include "driving/roadgraph/TrafficSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/physics/Physics.h"

namespace Tovr {
namespace {

// An id with no segment counts as zero waypoints, so the callers' "waypoint + 1 < count" tests
// fail and they go on to a next segment.
int WaypointCount(const TrafficSimulation::TrafficSystem& graph, int segment) {
    const TrafficSimulation::Segment* s = graph.SegmentAt(segment);
    return s ? s->WaypointCount() : 0;
}

}  // namespace

int GraphRoute::NextSegment(const TrafficSimulation::TrafficSystem& graph, int segment) {
    const TrafficSimulation::Segment* s = graph.SegmentAt(segment);
    if (!s || s->nextSegments.empty()) return 0;
    const int pick = engine::Random::Range(0, int(s->nextSegments.size()));
    const TrafficSimulation::Segment* next = s->nextSegments[size_t(pick)].Get();
    return next ? next->id : 0;
}

glm::vec3 GraphRoute::Position(const TrafficSimulation::TrafficSystem& graph, const Target& target,
                               glm::vec3 fallback) const {
    const TrafficSimulation::Segment* s = graph.SegmentAt(target.segment);
    return s ? s->WaypointPosition(target.waypoint) : fallback;
}

// Stops at the first segment that contains the vehicle, so where segments overlap the order in
// graph.segments decides. The second target is worked out even if nothing was found. In a segment
// of 5 waypoints, current 3 gives future 4, while current 4 gives waypoint 0 of a drawn segment.
void GraphRoute::Locate(const TrafficSimulation::TrafficSystem& graph,
                        const engine::Transform& self) {
    const glm::vec3 here = self.Position();
    for (const auto& segment : graph.segments) {
        if (!segment || !segment->IsOnSegment(here)) continue;
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < segment->WaypointCount(); ++i) {
            const glm::vec3 p = segment->WaypointPosition(i);
            if (self.InverseTransformPoint(p).z <= 0.0f) continue;
            const float d = glm::dot(p - here, p - here);
            if (d < best) best = d, current = {segment->id, i};
        }
        break;
    }
    future = current.waypoint + 1 < WaypointCount(graph, current.segment)
                 ? Target{current.segment, current.waypoint + 1}
                 : Target{NextSegment(graph, current.segment), 0};
}

// If the current segment can't be found, Position falls back to the vehicle's own spot. The
// distance is then 0, which counts as arrival, and the route moves on to the future segment.
void GraphRoute::Check(const TrafficSimulation::TrafficSystem& graph,
                       const engine::Transform& self) {
    glm::vec3 target = Position(graph, current, self.Position());
    target.y = self.Position().y;
    const glm::vec3 local = self.InverseTransformPoint(target);
    if (glm::dot(local, local) >= waypointThreshSqr) return;
    const int count = WaypointCount(graph, current.segment);
    if (current.waypoint + 1 < count) {
        ++current.waypoint;
        future = current.waypoint + 1 < count ? Target{current.segment, current.waypoint + 1}
                                              : Target{NextSegment(graph, current.segment), 0};
    } else {
        // The old id must be saved before current is overwritten, because SegmentAt still needs it
        // while part of the traffic stands on the segment just left. The segment entered is the
        // one already drawn into future, not a new draw.
        pastSegment = current.segment;
        current = {future.segment, 0};
        // Every segment that can be reached has two waypoints at least.
        future = WaypointCount(graph, current.segment) > 1
                     ? Target{current.segment, 1}
                     : Target{NextSegment(graph, current.segment), 0};
    }
}

TrafficSimulation::Segment* GraphRoute::SegmentAt(const TrafficSimulation::TrafficSystem& graph,
                                                  glm::vec3 p) const {
    TrafficSimulation::Segment* now = graph.SegmentAt(current.segment);
    if (now && now->IsOnSegment(p)) return now;
    TrafficSimulation::Segment* past = graph.SegmentAt(pastSegment);
    if (past && past->IsOnSegment(p)) return past;
    return now;
}

// With spacing 2 and rays 4, half is 4 and the angles are -4, -2, 0, 2 and 4 degrees. Hits are not
// compared by distance, so a far one on the left wins over a near one on the right. The hit
// argument is left untouched when the result is false.
bool FirstHitOfFan(glm::vec3 origin, glm::vec3 forward, float spacing, int rays, float length,
                   unsigned mask, const std::function<bool(const engine::RaycastHit&)>& own,
                   engine::RaycastHit& hit) {
    const float half = spacing * float(rays) / 2.0f;
    for (int i = 0; i <= rays; ++i) {
        const float angle = -half + spacing * float(i);
        const glm::vec3 direction =
            glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * forward;
        for (const engine::RaycastHit& h :
             engine::Physics::RaycastAll(origin, direction, length, mask, false)) {
            if (!h.collider || own(h)) continue;
            hit = h;
            return true;
        }
    }
    return false;
}

}  // namespace Tovr
