/*
 * Looks things up in the road graph's lists and passes saving and resuming on to the
 * intersections. Segments are found by position in the list, so reordering it changes what an id
 * refers to. Empty handles are skipped in the walks over both lists.
 */
#include "driving/roadgraph/TrafficSystem.h"

#include "driving/roadgraph/Intersection.h"
#include "driving/roadgraph/Segment.h"
#include "engine/core/Layers.h"

namespace TrafficSimulation {

void TrafficSystem::Fields(engine::FieldList& field) {
    field("hideGuizmos", hideGuizmos);
    field("segDetectThresh", segDetectThresh);
    field("arrowDrawType", arrowDrawType);
    field("arrowCount", arrowCount);
    field("arrowDistance", arrowDistance);
    field("arrowSizeWaypoint", arrowSizeWaypoint);
    field("arrowSizeIntersection", arrowSizeIntersection);
    field("waypointSize", waypointSize);
    field("collisionLayers", collisionLayers);
    field("segments", segments);
    field("intersections", intersections);
}

// Waypoints come in segment order, then driving order; one listed by two segments appears twice.
std::vector<Waypoint*> TrafficSystem::GetAllWaypoints() const {
    std::vector<Waypoint*> all;
    for (const auto& segment : segments) {
        if (!segment) continue;
        for (const auto& waypoint : segment->waypoints)
            if (waypoint) all.push_back(waypoint.Get());
    }
    return all;
}

void TrafficSystem::SaveTrafficSystem() {
    for (const auto& intersection : intersections)
        if (intersection) intersection->SaveIntersectionStatus();
}

void TrafficSystem::ResumeTrafficSystem() {
    for (const auto& intersection : intersections)
        if (intersection) intersection->ResumeIntersectionStatus();
}

Segment* TrafficSystem::SegmentAt(int id) const {
    // Null comes back for an id out of range and also for an empty entry, so callers must check.
    if (id < 0 || id >= int(segments.size())) return nullptr;
    return segments[size_t(id)].Get();
}

unsigned TrafficSystem::ObstacleMask() const {
    unsigned mask = engine::Layers::Mask({"Traffic"});
    // A name without a layer gives a negative number, which must not be used as a shift; layer 6
    // would add the bit 64.
    for (const std::string& name : collisionLayers)
        if (int layer = engine::Layers::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace TrafficSimulation
