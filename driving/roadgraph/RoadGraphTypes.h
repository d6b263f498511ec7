#pragma once
// The enumerations of the road-graph traffic model. What an intersection
// tells a vehicle and a waypoint of the graph are the ones the car kit's
// traffic driver uses too.

#include "control/ai/GraphRoute.h"

namespace TrafficSimulation {

enum class IntersectionType { Controlled = 0, Uncontrolled = 1 };
using Status = Tovr::Status;
enum class DriveType { RearWheelDrive = 0, FrontWheelDrive = 1, AllWheelDrive = 2 };
enum class UnitType { KMH = 0, MPH = 1 };
/// How the graph's arrows are drawn while editing; nothing at run time.
enum class ArrowDraw { FixedCount = 0, ByLength = 1, Off = 2 };
using Target = Tovr::Target;

}  // namespace TrafficSimulation
