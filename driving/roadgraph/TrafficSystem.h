#pragma once
// The root of a road graph placed in a scene: its segments (a segment's id is
// its index in the list), its intersections, and the layers that its
// vehicles' obstacle rays detect besides "Traffic".

#include <string>
#include <vector>

#include "driving/roadgraph/RoadGraphTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace TrafficSimulation {

class Segment;
class Intersection;
class Waypoint;

class TrafficSystem : public engine::Component {
public:
    float SegDetectThreshSqr = 0.01f;
    bool hideGuizmos = false;
    float segDetectThresh = 0.1f;  // metres of tolerance of the on-segment test
    ArrowDraw arrowDrawType = ArrowDraw::ByLength;
    int arrowCount = 1;
    float arrowDistance = 5.0f;
    float arrowSizeWaypoint = 1.0f;
    float arrowSizeIntersection = 0.5f;
    float waypointSize = 0.5f;
    std::vector<std::string> collisionLayers;
    std::vector<engine::Handle<Segment>> segments;
    std::vector<engine::Handle<Intersection>> intersections;
    engine::Handle<Segment> curSegment;

    void Fields(engine::FieldList& field) override;

    std::vector<Waypoint*> GetAllWaypoints() const;
    void SaveTrafficSystem();
    void ResumeTrafficSystem();

    /// The segment of that id, or null.
    Segment* SegmentAt(int id) const;
    /// The layers that the vehicles' rays detect: "Traffic" and collisionLayers.
    unsigned ObstacleMask() const;

protected:
    void Awake() override { SegDetectThreshSqr = segDetectThresh * segDetectThresh; }
};

}  // namespace TrafficSimulation
