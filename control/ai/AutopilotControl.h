#pragma once
// Drives the player's car along the current race when the autopilot is on.
// It follows the route and slows for its bends as the race bots do, but it
// looks at the road as a driver would: every car near the route ahead is
// placed in the route's frame, each side of the route that the route allows
// is judged by how fast the car may go there without running into anything,
// and the car takes the best one. So it passes a standing or slow car when
// the way beside it is clear, and waits behind it when it is not.

#include <vector>

#include "control/ai/PositioningAIControl.h"

namespace Tovr {

class AutopilotControl : public PositioningAIControl {
public:
    static constexpr float kBraking = 5.0f;         // m/s², the deceleration it plans with
    static constexpr float kStandoff = 3.5f;        // metres kept to a car it stops behind
    static constexpr float kSideMargin = 0.45f;     // metres of air kept beside another car
    static constexpr float kSideRate = 3.0f;        // metres per second of sideways move
    static constexpr float kLookSeconds = 3.0f;     // of driving ahead that it watches
    static constexpr float kLookMin = 40.0f;        // metres it watches at least
    static constexpr float kPredictSeconds = 2.0f;  // a crossing car's move it allows for
    static constexpr float kStuckWait = 4.0f;  // seconds in which it must get on along the route
    static constexpr float kStuckProgress = 8.0f;  // metres it must get on by in that time
    static constexpr float kReverseSeconds = 1.5f;
    static constexpr float kResetWithin = 6.0f;   // stuck again this soon after backing out: reset
    static constexpr float kWaitLimit = 10.0f;    // seconds of waiting without getting on: stuck
    static constexpr float kSideStep = 0.625f;    // metres between the sideways places it weighs
    static constexpr float kProbeSeconds = 0.1f;  // between looks at the road's surface

    /// Another car as the route sees it: metres along the route from the
    /// progress point to its near and far ends, its sideways span (positive
    /// to the right of the route) and its speed along and across the route.
    struct Obstacle {
        float nearEnd = 0.0f, farEnd = 0.0f;
        float left = 0.0f, right = 0.0f;
        float along = 0.0f, across = 0.0f;
    };

    /// The car itself in the same frame, moving over from the sideways place
    /// `from` to `to`.
    struct Move {
        float from = 0.0f, to = 0.0f;
        float halfWidth = 1.0f, halfLength = 2.0f;
        float nose = 0.0f;   // metres along the route from the progress point
        float speed = 0.0f;  // metres per second
    };

    /// The highest speed at which the car can make the move and keep clear of
    /// every obstacle; unbounded when nothing is in the way.
    static float SafeSpeed(const std::vector<Obstacle>& obstacles, const Move& move);

    float Offset() const { return _offset; }
    float TargetOffset() const { return _targetOffset; }
    /// The speed it drives for now, metres per second.
    float WantedSpeed() const { return _wanted; }
    const std::vector<Obstacle>& Obstacles() const { return _obstacles; }

protected:
    void FixedUpdate() override;

private:
    void ProbeRoad(float speed);
    void See(float reach);
    void ChooseSide(float routeSpeed, float speed);
    void Drive(float routeSpeed, float speed);
    float RouteSpeed(float speed) const;
    void StuckTest(bool waiting);

    /// A sideways place off the route, and whether the road is level and
    /// clear of kerbs and rails under the whole car there.
    struct Side {
        float offset;
        bool drivable;
    };

    std::vector<Obstacle> _obstacles;
    std::vector<Side> _sides;
    float _lastProbe = -1e9f;
    float _offset = 0.0f;        // sideways from the route now, metres
    float _targetOffset = 0.0f;  // where it is heading
    float _safeSpeed = 0.0f;
    float _wanted = 0.0f;
    float _stuckProgress = -1e9f, _stuckSince = 0.0f;
    float _reverseTimer = 0.0f;
    float _lastReverseTime = -1e9f;
    bool _reverse = false;
    float _reverseSteer = 0.0f;
};

}  // namespace Tovr
