#pragma once
// Measures a car the way a road test does: 0-100 km/h, top speed, the stop
// from 100 km/h and the lateral grip on a 40 m skid pad, each on the
// proving ground with a scripted driver.

#include <string>

namespace Tovr {

struct RoadTestFigures {
    float zeroToHundred = 0.0f;  // seconds; 0 when never reached
    float topSpeedKmh = 0.0f;
    float hundredToZero = 0.0f;  // metres
    float skidPadG = 0.0f;
};

/// Runs the whole test on a fresh ground in its own world. `level` is the
/// upgrade level of every kind for the car `carId` (its template "Cars/Car_{id}").
RoadTestFigures RunRoadTest(int carId, int level);

/// Prints the standing start of a car every half second: speed, gear, engine
/// speed, the drive wheels' slip and the traction-control factor; for tuning.
void TraceAcceleration(int carId, int level);

}  // namespace Tovr
