#pragma once
// The enumerations of the road-graph traffic model.

namespace TrafficSimulation {

enum class IntersectionType { Controlled = 0, Uncontrolled = 1 };
/// What an intersection tells a vehicle.
enum class Status { Move = 0, Stop = 1, SlowDown = 2 };
enum class DriveType { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };
enum class UnitType { KMH = 0, MPH = 1 };
/// How the graph's arrows are drawn while editing; nothing at run time.
enum class ArrowDraw { FixedCount = 0, ByLength = 1, Off = 2 };

/// A waypoint of the graph: a segment id (its index) and a waypoint index in it.
struct Target {
    int segment = 0;
    int waypoint = 0;
};

}  // namespace TrafficSimulation
