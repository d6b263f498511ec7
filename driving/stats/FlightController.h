#pragma once
// The player's jumps: from take-off the straight distance from the take-off
// point is tracked; on landing (on the wheels or the roof, or when the car
// is reset in the air) half of it, in whole metres, is paid in soft currency.
// Jumps shorter than 20 m pay nothing. A jump from a jump checkpoint is judged
// by the checkpoint instead.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Tovr {
class VehicleController;
}
namespace CheckPoints {
class JumpCheckPoint;
}

class FlightController {
public:
    static constexpr float SHOW_PROGRESS_THRESHOLD = 20.0f;  // metres
    static constexpr int FRAMES_INTERVAL = 5;
    static constexpr const char* DISTANCE_JUMP_KEY = "ui.window.pause.jump";
    static constexpr const char* COLOR_VALUE = "#D0AD4C";
    static constexpr float kRewardPerMetre = 0.5f;

    explicit FlightController(Tovr::VehicleController& vehicle);
    void FixedStep();
    void Teardown();

    void OnJump();
    void OnLanding(float distance);
    void OnReset();
    /// The jump under way is judged by this checkpoint instead of being paid.
    void SetCheckPoint(CheckPoints::JumpCheckPoint* checkPoint);
    float Distance() const { return _distance; }
    bool OnGround() const { return _onGround; }
    /// Soft currency paid for the last landing.
    int LastReward() const { return lastReward_; }

private:
    Tovr::VehicleController* _vehicleController;
    glm::vec3 _jumpPos{0.0f};
    float _distance = 0.0f;
    bool _onGround = true;
    bool _progressIsShown = false;
    int lastReward_ = 0;
    long long lastSample_ = -1;
    engine::Handle<CheckPoints::JumpCheckPoint> _checkPoint;
    bool _hasCheckPoint = false;
    engine::Connection jump_, landing_, roof_, reset_;
};
