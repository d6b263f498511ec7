#pragma once
// A junction of the road graph with a trigger volume: either controlled by
// two light groups that take turns at red, or uncontrolled, where priority
// segments go first and the others cross one at a time. It tells the
// vehicles that enter whether to stop, slow down or move on: the graph's own
// vehicles and cars driven by the traffic driver alike.

#include <utility>
#include <vector>

#include "driving/roadgraph/RoadGraphTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace TrafficSimulation {

class Segment;
class TrafficAI;
class TrafficSystem;

class Intersection : public engine::Component {
public:
    IntersectionType intersectionType = IntersectionType::Controlled;
    int id = 0;
    std::vector<engine::Handle<Segment>> prioritySegments;
    std::vector<engine::Handle<Segment>> lightsNbr1;
    std::vector<engine::Handle<Segment>> lightsNbr2;
    float lightsDuration = 8.0f;       // seconds between light switches
    float orangeLightDuration = 2.0f;  // seconds after a switch before the queue goes
    int currentRedLightsGroup = 1;

    void Fields(engine::FieldList& field) override;

    void SaveIntersectionStatus();
    void ResumeIntersectionStatus();

    int QueuedCount() const { return int(_vehiclesQueue.size()); }
    int CrossingCount() const { return int(_vehiclesInIntersection.size()); }
    bool IsQueued(const engine::Component* vehicle) const;

    /// Vehicles (their drivers) entering and leaving the trigger volume.
    void VehicleEntered(engine::Component& vehicle);
    void VehicleLeft(engine::Component& vehicle);

    /// The driver of a road-graph vehicle whose collider this is, or null.
    static engine::Component* VehicleOf(engine::Collider& collider);
    static Status StatusOf(const engine::Component& vehicle);
    static void SetStatus(engine::Component& vehicle, Status status);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Vehicles by object, in the order they came (the first queued goes first).
    using Vehicles =
        std::vector<std::pair<const engine::Object*, engine::Handle<engine::Component>>>;

    void SwitchLights();
    void MoveQueue();
    bool OnRedSegment(engine::Component& vehicle) const;
    Segment* SegmentOf(engine::Component& vehicle) const;
    static bool Contains(const Vehicles& vehicles, const engine::Component* vehicle);
    static void Remove(Vehicles& vehicles, const engine::Component* vehicle);

    Vehicles _vehiclesQueue, _vehiclesInIntersection;
    Vehicles memVehiclesQueue, memVehiclesInIntersection;
    std::vector<std::pair<const engine::Object*, Status>> memStatuses;
    engine::Handle<TrafficSystem> _trafficSystem;
    double _startTime = 0.0;
};

}  // namespace TrafficSimulation
