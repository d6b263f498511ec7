#pragma once
// Drives a car as calm traffic over a road graph: it finds the segment and
// waypoint the car stands on, steers from waypoint to waypoint, picks a
// random next segment at each segment end, slows before turns and for
// obstacles found by a fan of rays, and brakes or swerves when something is
// very close. Junctions tell it to stop or slow down, as they tell the
// graph's own vehicles; the way over the graph is the one they follow too.

#include "control/ai/BaseAIControl.h"
#include "control/ai/GraphRoute.h"

namespace TrafficSimulation {
class Segment;
class TrafficSystem;
}  // namespace TrafficSimulation

namespace Tovr {

class TrafficAIControl : public BaseAIControl {
public:
    engine::Handle<TrafficSimulation::TrafficSystem> _trafficSystem;
    engine::Handle<engine::Object> _raycastAnchor;
    float _raycastLength = 3.0f;  // metres
    float _raySpacing = 3.0f;     // degrees between neighbouring rays
    float _waypointThresh = 2.5f;
    float _emergencyBrakeThresh = 1.5f;
    float _slowDownThresh = 5.0f;
    int _raysNumber = 8;
    Status vehicleStatus = Status::Move;

    void Fields(engine::FieldList& field) override;

    /// The target segment when the car is on it, else the one it left last
    /// when it is on that, else the target segment.
    int GetSegmentVehicleIsIn() const;
    const Target& CurrentTarget() const { return route_.current; }
    const Target& FutureTarget() const { return route_.future; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Move();
    glm::vec3 WaypointPosition(const Target& target) const;

    GraphRoute route_;
};

}  // namespace Tovr
