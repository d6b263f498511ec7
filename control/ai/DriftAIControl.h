#pragma once
// Drives a route in a drifting style: it aims midway between its two
// look-ahead points, pulls the hand brake into sharp bends instead of
// braking, slows behind a body found by one forward ray, and frees itself
// when stuck.

#include "control/ai/PositioningAIControl.h"
#include "control/ai/StuckRecovery.h"

namespace engine {
class Rigidbody;
}

namespace Tovr {

class DriftAIControl : public PositioningAIControl {
public:
    Tovr::DriftAIConfig DriftAIConfig;
    StuckRecovery Recovery;

    glm::vec3 TargetPointResult() const { return _targetPointResult; }
    const AIPath::RoutePoint& TargetPoint() const { return _targetPoint; }
    const AIPath::RoutePoint& TurnPredictionPoint() const { return _turnPredictionPoint; }
    engine::Rigidbody* AheadRB() const { return _aheadRB.Get(); }
    float DistanceToAheadRB() const { return _distanceToAheadRB; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ForwardRay();

    AIPath::RoutePoint _targetPoint, _turnPredictionPoint;
    glm::vec3 _targetPointResult{0.0f};
    engine::Handle<engine::Rigidbody> _aheadRB;
    float _distanceToAheadRB = 3.4e38f;
    float _lastMainHitTime = -1e9f;
    float _startPointDistance = 0.0f;
};

}  // namespace Tovr
