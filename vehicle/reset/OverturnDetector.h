#pragma once
// Notices a car lying on its roof on the ground and raises onRoofLanding once
// per flight, after about a second of checks.

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Tovr {
class VehicleController;
}

class OverturnDetector {
public:
    static constexpr float LOWER_THRESHOLD = 170.0f;  // degrees of roll
    static constexpr float UPPER_THRESHOLD = 190.0f;
    static constexpr float TIME_THRESHOLD = 1.0f;
    static constexpr int FRAMES_INTERVAL = 5;

    explicit OverturnDetector(Tovr::VehicleController& vehicle);
    static bool RotationInRange(float z);
    /// Run in each physics step of the vehicle.
    void Check();
    void Teardown();

private:
    Tovr::VehicleController* _vehicleController;
    engine::Connection _jump, _landing;
    glm::vec3 _jumpPos{0.0f};
    float _timer = 0.0f;
    bool _eventWasRaised = false;
    int _steps = 0;
};
