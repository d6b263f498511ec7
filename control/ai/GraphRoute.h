#pragma once
// A vehicle's way over the road graph, shared by the graph's own traffic
// driver and the car kit's: where it stands on the graph, the waypoint it
// drives to and the one after it, a random next segment at each segment end,
// and the fan of rays that finds what is ahead.

#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Transform;
struct RaycastHit;
}  // namespace engine

namespace TrafficSimulation {
class Segment;
class TrafficSystem;
}  // namespace TrafficSimulation

namespace Tovr {

/// What a junction tells a vehicle: Move 0, Stop 1, SlowDown 2.
enum class Status { Move = 0, Stop = 1, SlowDown = 2 };

/// A waypoint of the graph: a segment id (its index) and a waypoint index in it.
struct Target {
    int segment = 0;
    int waypoint = 0;
};

class GraphRoute {
public:
    Target current, future;  // the waypoint driven to, and the one after it
    int pastSegment = -1;    // the segment left last, -1 before the first change
    float waypointThreshSqr = 6.25f;

    /// Places the vehicle on the first segment it stands on, aiming at the
    /// nearest of its waypoints ahead; keeps the target when there is none.
    void Locate(const TrafficSimulation::TrafficSystem& graph, const engine::Transform& self);
    /// Moves the targets on once the current waypoint, taken at the vehicle's
    /// own height, is within the threshold.
    void Check(const TrafficSimulation::TrafficSystem& graph, const engine::Transform& self);
    /// The current segment when the point is on it, else the one left last
    /// when on that, else the current one.
    TrafficSimulation::Segment* SegmentAt(const TrafficSimulation::TrafficSystem& graph,
                                          glm::vec3 p) const;
    glm::vec3 Position(const TrafficSimulation::TrafficSystem& graph, const Target& target,
                       glm::vec3 fallback) const;

    /// A uniformly random next segment by id; 0 when there is none.
    static int NextSegment(const TrafficSimulation::TrafficSystem& graph, int segment);
};

/// Casts `rays` + 1 rays of `length`, `spacing` degrees apart and centred on
/// `forward`, left to right; the first hit that `own` does not claim, in that
/// order, is the obstacle.
bool FirstHitOfFan(glm::vec3 origin, glm::vec3 forward, float spacing, int rays, float length,
                   unsigned mask, const std::function<bool(const engine::RaycastHit&)>& own,
                   engine::RaycastHit& hit);

}  // namespace Tovr
