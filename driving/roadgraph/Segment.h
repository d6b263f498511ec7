#pragma once
// One lane of the road graph between two junctions: its waypoints in driving
// order and the segments a vehicle may take at its end.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace TrafficSimulation {

class TrafficSystem;
class Waypoint;

class Segment : public engine::Component {
public:
    std::vector<engine::Handle<Segment>> nextSegments;
    int id = 0;
    std::vector<engine::Handle<Waypoint>> waypoints;

    void Fields(engine::FieldList& field) override;

    /// Whether the point lies on the polyline, within the root's tolerance:
    /// for some consecutive a, b, | |a - p| + |p - b| - |a - b| | < tolerance.
    bool IsOnSegment(glm::vec3 p) const;
    glm::vec3 WaypointPosition(int index) const;
    int WaypointCount() const { return int(waypoints.size()); }
    TrafficSystem* System() const { return _trafficSystem.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<TrafficSystem> _trafficSystem;
};

class Waypoint : public engine::Component {
public:
    engine::Handle<Segment> segment;

    void Fields(engine::FieldList& field) override { field("segment", segment); }

    /// Names it "Waypoint-" + id, tags it "Waypoint", puts it on layer 0 and
    /// removes its sphere collider.
    void Refresh(int newId, Segment* newSegment);
    glm::vec3 GetVisualPos() const;
    void RemoveCollider();
};

}  // namespace TrafficSimulation
