#pragma once
// The brain of a road-graph vehicle. It finds the segment and waypoint it
// stands on, drives from waypoint to waypoint, takes a random next segment at
// each segment end, obeys what the intersections tell it, slows before turns
// and brakes or backs off for obstacles found by a fan of rays.

#include "driving/roadgraph/RoadGraphTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"

namespace TrafficSimulation {

class Segment;
class TrafficCarController;
class TrafficSystem;

class TrafficAI : public engine::Component {
public:
    engine::Handle<TrafficSystem> _trafficSystem;
    engine::Handle<TrafficCarController> _controller;
    engine::Handle<engine::Object> _raycastAnchor;
    float _raycastLength = 3.0f;  // metres
    float _raySpacing = 3.0f;     // degrees between rays
    float _waypointThresh = 2.5f;
    float _emergencyBrakeThresh = 1.5f;
    float _slowDownThresh = 5.0f;
    int _raysNumber = 8;  // the fan spans this many spacings
    Status vehicleStatus = Status::Move;

    void Fields(engine::FieldList& field) override;

    /// The segment the vehicle is on, for the lights: its target segment when
    /// it is on it, else the one it left when on that, else the target one.
    Segment* GetSegmentVehicleIsIn() const;
    const Target& CurrentTarget() const { return route_.current; }
    const Target& FutureTarget() const { return route_.future; }
    int PastTargetSegment() const { return route_.pastSegment; }

    /// What the last step gave the body.
    float LastThrottle() const { return _lastThrottle; }
    float LastBrake() const { return _lastBrake; }
    float LastSteering() const { return _lastSteering; }
    /// The obstacle the rays found in the last step, or null, and its distance.
    const engine::Object* LastObstacle() const { return _lastObstacle.Get(); }
    float LastObstacleDistance() const { return _lastObstacleDistance; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void MoveVehicle();
    glm::vec3 TargetPosition(const Target& target) const;

    Tovr::GraphRoute route_;
    float _initMaxSpeed = 0.0f;
    float _lastThrottle = 0.0f, _lastBrake = 0.0f, _lastSteering = 0.0f;
    engine::Handle<engine::Object> _lastObstacle;
    float _lastObstacleDistance = 0.0f;
};

}  // namespace TrafficSimulation
