#pragma once
// Waits until it notices its target body, close by or in plain sight ahead,
// then chases it for good, aiming ahead of the target along its velocity.

#include "control/ai/BaseAIControl.h"
#include "control/ai/StuckRecovery.h"

namespace engine {
class Rigidbody;
}

namespace Tovr {

class PursuitAIControl : public BaseAIControl {
public:
    engine::Handle<engine::Rigidbody> TargetRB;
    Tovr::PursuitAIConfig PursuitAIConfig;
    StuckRecovery Recovery;

    void Fields(engine::FieldList& field) override;

    bool InPursuit() const { return _inPursuit; }
    glm::vec3 TargetPoint() const { return _targetPoint; }
    glm::vec3 TurnPredictionPoint() const { return _turnPredictionPoint; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ForwardStep();
    void SightCheck();

    glm::vec3 _targetPoint{0.0f}, _turnPredictionPoint{0.0f};
    float _visibilityAreaIgnoreObstacleSqr = 900.0f;
    float _lastHitTime = -1e9f;
    float _startHitPointDistance = 0.0f;
    bool _inPursuit = false;
};

}  // namespace Tovr
