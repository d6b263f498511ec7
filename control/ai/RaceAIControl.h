#pragma once
// Drives a bot in a race. Each physics step it moves its progress along the
// route, looks ahead for a target point and a turn-prediction point, picks a
// target speed from the bend ahead, the speed limit and the car ahead, steers
// to the target shifted sideways to overtake, casts obstacle rays to choose
// that shift, and frees itself when stuck by reversing or, failing that, by
// being put back on the road.

#include <array>

#include "control/ai/PositioningAIControl.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tovr {

class RaceAIControl : public PositioningAIControl {
public:
    struct RayResult {
        engine::Handle<engine::Collider> collider;  // none after a miss
        float distance = 0.0f;
        engine::Handle<engine::Rigidbody> rigidbody;
        bool Hit() const { return bool(collider); }
    };

    Tovr::RaceAIConfig RaceAIConfig;

    /// Takes the route, finds the start progress, places the rays and blocks
    /// the car until the race starts.
    void Initialize(Tovr::AIPath* path);
    void SetBlockedControl(bool isBlocked);

    const AIPath::RoutePoint& TargetPoint() const { return _targetPoint; }
    const AIPath::RoutePoint& TurnPredictionPoint() const { return _turnPredictionPoint; }
    float CurrentHorizontalOffset() const { return _currentHorizontalOffset; }
    bool Reversing() const { return _reverse; }

    std::array<RayResult, 3> MainHits;        // front: left, right, centre
    std::array<RayResult, 2> AdditionalHits;  // rear sides: left, right
    std::array<glm::vec3, 3> MainHitPoints{};
    std::array<glm::vec3, 2> AdditionalHitPoints{};
    float LastMainHitsTime = -1e9f, LastAdditionalHitsTime = -1e9f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void TakeRaceConfig();
    void PlaceRays();
    void ForwardStep();
    void ReverseStep();
    void CastMainRays();
    void CastAdditionalRays();
    float OvertakeTarget() const;
    void StuckTest(float speed);

    AIPath::RoutePoint _targetPoint, _turnPredictionPoint;
    float _currentHorizontalOffset = 0.0f;
    engine::Handle<engine::Rigidbody> _aheadRB;
    bool _aheadFound = false;
    glm::vec3 _horizontalOffset{0.0f};
    float _distanceToAheadCollider = 3.4e38f;
    float _reverseTimer = 0.0f;
    float _lastReverseTime = -1e9f;
    bool _reverse = false;
    bool _raysPlaced = false;
};

}  // namespace Tovr
